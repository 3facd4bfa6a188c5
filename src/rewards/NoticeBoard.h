// What the announcement and the activity notice share: one layout, a title picture that follows the script, one text,
// no button, and a touch that begins beside the board closing it. The scene's root owns a board.
#pragma once

#include <string>

#include "foundation/PopuLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class CNoticeBoard : public CPopuLayer {
public:
    void cleanup() override;
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    struct Parts {
        std::string titleNode;
        std::string titlePictureKey;  ///< A value that begins with "#" names a frame of `pack`.
        std::string pack;             ///< From "Pack/", for as long as the board is up; empty for none.
    };

    /// The body of a board's `init`.
    bool InitBoard(Parts parts);
    virtual void FillText(engine::Label* label) = 0;

private:
    void InitView();
    void Localized();

    Parts m_parts;
    engine::Sprite* m_bgSprite = nullptr;
    engine::Node* m_centerNode = nullptr;
    engine::Sprite* m_titleSprite = nullptr;
};
