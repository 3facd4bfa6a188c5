// The activity notice: a fixed text on the rewards of logging in day after day. The scene's root owns it.
#pragma once

#include "rewards/NoticeBoard.h"

class CLandlordHuoDong : public CNoticeBoard {
public:
    static CLandlordHuoDong* create();
    bool init() override;

private:
    void FillText(engine::Label* label) override;
};
