/*
 * Answers login, share-board and share requests by posting their callbacks to the scheduler, with
 * the sandbox's simulated outcome or a failure.
 */
#include "engine/platform/SocialKit.h"

#include <utility>

#include "engine/Scheduler.h"

namespace engine {

SocialKit* SocialKit::getInstance() {
    static auto* instance = new SocialKit;
    return instance;
}

void SocialKit::getUserInfo(int platform, AuthCallback callback) {
    if (!callback) return;
    // The outcome is fixed at the call and carried in the posted closure, so a simulation changed
    // before the answer runs does not alter it.
    const int status = outcome();
    const UserInfo user = status == kStatusSucceeded ? m_simulation.user : UserInfo();
    scheduler().post([=] { callback(platform, status, user); });
}

void SocialKit::openShareBoard(const std::vector<int>& platforms, BoardCallback callback) {
    if (platforms.empty() || (m_sandbox && m_simulation.dismissesBoard)) {
        if (m_onBoardDismissed) scheduler().post(m_onBoardDismissed);
    } else if (callback) {
        scheduler().post([callback, platform = platforms.front()] { callback(platform); });
    }
}

void SocialKit::share(Share content, ShareCallback callback) {
    const int platform = content.platform;
    // Recorded even without a callback and whatever the outcome, so it tells of the attempt, not
    // of success.
    m_lastShare = std::move(content);
    if (!callback) return;
    scheduler().post([callback, platform, status = outcome()] {
        callback(kNoPlatform, kStatusStarted, {});
        callback(platform, status, {});
    });
}

}  // namespace engine
