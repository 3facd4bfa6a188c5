// The announcement: the system message that the server sent last, as it stood when the board opened. The scene's root
// owns it.
#pragma once

#include "rewards/NoticeBoard.h"

class CLandlordGongGao : public CNoticeBoard {
public:
    static CLandlordGongGao* create();
    bool init() override;

private:
    void FillText(engine::Label* label) override;
};
