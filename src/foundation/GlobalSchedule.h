// The program-wide repeating timer, which drives the main loop. The class owns the one running instance.
#pragma once

#include <memory>

class GlobalSchedule {
public:
    using CallBack = void (*)(float elapsedSeconds);

    /// An interval of 0 ticks every frame. Replaces a schedule that is running.
    static void start(float interval, float delay);
    static void stop();
    static void pause();
    static void resume();

    static void setCallBack(CallBack callBack) { m_callBack = callBack; }
    static void globalUpdate(float elapsed);

    ~GlobalSchedule();
    GlobalSchedule(const GlobalSchedule&) = delete;
    GlobalSchedule& operator=(const GlobalSchedule&) = delete;

private:
    GlobalSchedule(float interval, float delay);

    static std::unique_ptr<GlobalSchedule> m_pSchedule;
    static inline CallBack m_callBack = nullptr;
};
