// The frame that the full-screen boards share: a blurred picture of the screen beneath, a top bar that slides down and
// a centre panel that slides up, and the return button that undoes it all. The scene's root owns a board.
//
//     CLandlordLevelBoard* CLandlordLevelBoard::create() { return CreatePopup<CLandlordLevelBoard>(""); }
//
//     bool CLandlordLevelBoard::init() {
//         return InitFrame({.layout = layout::kLevelBoard, .packs = {"LevelIconFont", "LevelIconLogo"},
//                           .topNode = "HelpNodeTop", .title = "TopTitleSprite",
//                           .centreNode = "HelpNodeCenter", .background = "HelpBoardBG", .dimmed = false});
//     }
#pragma once

#include <string>
#include <vector>

#include "foundation/PopuLayer.h"

namespace engine {
class Image;
class Sprite;
class Widget;
}  // namespace engine

/// A board is transparent, and takes every touch, until the next frame has been drawn and captured. Then it is built.
class CBoardFrame : public CPopuLayer {
public:
    /// Unloads the packs and drops the large textures.
    void cleanup() override;

    /// The return button's callback.
    void OnCloseBorad(engine::Widget* sender, engine::TouchPhase phase);

protected:
    /// What the return button does: slides the board out and removes it.
    void GoAway() override;
    /// What tells one board's frame from another's. An empty node name leaves that node out.
    struct Parts {
        std::string layout;
        std::vector<std::string> packs;  ///< From "Pack/". The top bar's own pack follows them.
        std::string topNode;             ///< Gets "TopBG", the title and "ReturnBtn".
        std::string title;
        std::string centreNode;
        std::string background;  ///< On the centre node. Its texture is dropped with the board.
        bool dimmed = true;
        bool fadesIn = true;  ///< The backdrop.
    };

    /// The body of a board's `init`: loads the packs and asks for the capture.
    bool InitFrame(Parts parts);

    /// Fills the board, once the frame's nodes stand and have begun to slide.
    virtual void BuildContent() = 0;
    /// Runs last.
    virtual void Localized() {}

    bool IsBuilt() const { return m_backdrop != nullptr; }
    /// For a board without a top node.
    void AddReturnButton(engine::Node* parent);
    /// A further copy of the top node, empty, that slides in and out with the first.
    engine::Node* AddTopNode();
    /// Null is ignored.
    void DropTextureOnRemoval(engine::Sprite* sprite);

    // Null until the board is built.
    engine::Node* m_topNode = nullptr;
    engine::Sprite* m_topBg = nullptr;
    engine::Sprite* m_titleSprite = nullptr;
    engine::Node* m_centreNode = nullptr;
    engine::Sprite* m_boardBg = nullptr;

private:
    void LoadPacks() const;
    void InitView();
    void OnCallBackGaoSi(bool ok, const engine::Image* image);
    void BuildBackdrop(const engine::Image* capture);
    void AddDimming();
    void BuildTopBar();
    void BuildCentre();

    Parts m_parts;
    engine::Node* m_backdrop = nullptr;
    std::vector<engine::Node*> m_topNodes;
    std::vector<engine::Ref<engine::Sprite>> m_largeSprites;
};
