// The figures of the landlord and the farmers, which idle at their seats and act when their player plays.
#include <string>

#include "engine/Sprite.h"
#include "engine/effects/ArmatureDisplay.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "foundation/GameEngine.h"
#include "foundation/Resources.h"
#include "foundation/SpriteHelpers.h"
#include "room/GameRoomSupport.h"
#include "room/VantaPlayer.h"
#include "room/overlays/AnimManager.h"
#include "widgets/ButtonFeedback.h"

using namespace room;
using engine::ArmatureDisplay;
using engine::ArmatureEvent;

namespace {

/// How far the opponents' figures sink behind the desk.
constexpr float kOpponentDrop = 30;
// Passed to `CreateParticle` for the burst that `UpdateRole` sets off at every seat.
constexpr float kSparkleScale = 1.2F;
constexpr float kSparkleRise = 30;

// To be called once for each new figure: the drop is relative to the present height, so a second
// call would sink an opponent by 60 instead of 30. A figure that failed to load passes through as
// null.
ArmatureDisplay* SeatFigure(ArmatureDisplay* figure, int seat) {
    if (!figure) return nullptr;
    if (seat == kRightSeat) figure->setScaleX(-1);
    if (seat != kOwnSeat) figure->setPositionY(figure->getPositionY() - kOpponentDrop);
    return figure;
}

// Takes away the parent of each figure, so that the node holding it goes too. Entries can be null,
// because a failed load leaves its slot in the map. The caller must also reset its own pointer to
// a figure from this cache.
void RemoveFigures(std::map<std::string, ArmatureDisplay*>& cache) {
    for (const auto& [key, figure] : cache) {
        if (figure) figure->getParent()->removeFromParent();
    }
    cache.clear();
}

}  // namespace

// The two landlords share their armature names and differ only in picture and folder, which is why
// the figure caches need the folder in their keys. Every identity other than the landlord gets a
// farmer's look.
CLandlordGameRoom::RoleLook CLandlordGameRoom::GetTextureByRole(User_Iden_s identity, User_Sex_s sex) {
    const bool man = sex == User_Sex_s::kMan;
    if (identity == User_Iden_s::kLandlord) {
        return {man ? "#RoomRole/dizhu.png" : "#RoomRole/dizhupo.png", man ? "fla_ndz14" : "fla_nvdz8",
                "fla_ndz_normal", "fla_ndz_chupai"};
    }
    if (man) return {"#RoomRole/nannong.png", "fla_nnm9", "fla_nnm_normal", "fla_nnm_chupai"};
    return {"#RoomRole/nvnong.png", "fla_nvnm6", "fla_nvnm_normal", "fla_nvnm_chupai"};
}

void CLandlordGameRoom::AddRoleSprite(int seat) {
    engine::Sprite* sprite = RoleAt(seat).sprite = AddSpriteRoom(seat, "GameRolePeople", this);
    sprite->setTag(seat);
    // Stays hidden until `UpdateRole` knows which picture belongs here.
    sprite->setVisible(false);
    const auto callback = std::bind_front(&CLandlordGameRoom::OnRoleTouchRoom, this);
    if (engine::Button* button = AddButtonRoom(seat, "GameRolePeopleBtn", callback, sprite)) {
        // `OnRoleTouchRoom` reads the seat back from this tag.
        button->setTag(seat);
        // The button is only a touch area over the figure, so it is fully transparent.
        button->setOpacity(0);
    }
}

// Only hides the sprites. The figures stay in their caches until the next `UpdateRole` removes
// them.
void CLandlordGameRoom::clearTableForGame() {
    for (const Role& role : m_roles) role.sprite->setVisible(false);
}

// Old figures go first, while the seat may still show its previous role. The new look has to be
// stored before `GetFromNorMap`, which takes its folder and armature from `role.look`.
void CLandlordGameRoom::UpdateRole() {
    for (const auto& [seat, view] : m_players) {
        HideNorMap(seat);
        HideOutMap(seat);
        view->changeUserRole();

        const CLandlordPlayer& player = PlayerAt(seat);
        Role& role = RoleAt(seat);
        // Any role but farmer counts as landlord here, and any sex but 0 as woman, including the 2
        // that `FillRecord` stores for an unknown one.
        role.look =
            GetTextureByRole(player.m_role == PlayerRole::kFarmer ? User_Iden_s::kFarmer : User_Iden_s::kLandlord,
                             player.m_sex == 0 ? User_Sex_s::kMan : User_Sex_s::kWoman);
        SetSpritePicture(role.sprite, role.look.picture);
        role.sprite->setVisible(true);
        // The still picture turns transparent but its node stays visible, because the animated
        // figure hangs on it and would vanish with a hidden parent.
        role.sprite->setOpacity(0);
        role.idle = GetFromNorMap(seat);

        if (auto* sparkles = CreateParticle("Anim/particles/change_lord_particle_show.plist", kSparkleScale)) {
            sparkles->setPosition(role.sprite->getPosition() + engine::Vec2(0, kSparkleRise));
            addChild(sparkles);
        }
    }
    Audio().PlaySpecialEffect(SoundEffect::kRoleChange);
}

ArmatureDisplay* CLandlordGameRoom::GetFromNorMap(int seat) {
    Role& role = RoleAt(seat);
    const RoleLook& look = role.look;
    // A reference to the map's slot, so the assignment below fills the cache. A male landlord's
    // key is "fla_ndz14fla_ndz_normal". A failed load leaves null there, and the next call tries
    // again.
    ArmatureDisplay*& figure = role.idleCache[look.folder + look.idleArmature];
    if (!figure) {
        figure = SeatFigure(AddDragsCom(role.sprite, look.folder, look.idleArmature, kOwnPlayCount, true), seat);
    }
    return figure;
}

ArmatureDisplay* CLandlordGameRoom::GetFromOutMap(int seat) {
    Role& role = RoleAt(seat);
    const RoleLook& look = role.look;
    ArmatureDisplay*& figure = role.playingCache[look.folder + look.playArmature];
    if (figure) return figure;
    figure = SeatFigure(AddDragsCom(role.sprite, look.folder, look.playArmature, kPlayOnce, false), seat);
    if (figure) {
        // Added only when the figure is built. Adding it on every play would pile up listeners on
        // the cached figure.
        figure->addListener(ArmatureEvent::kLoopComplete,
                            std::bind_front(&CLandlordGameRoom::_animationEventHandlerRole, this, seat));
    }
    return figure;
}

void CLandlordGameRoom::HideNorMap(int seat) {
    RemoveFigures(RoleAt(seat).idleCache);
    // The pointer would otherwise outlive the removed figure. `PlayOutCardAnim` also takes null
    // here to mean that there are no figures yet.
    RoleAt(seat).idle = nullptr;
}

void CLandlordGameRoom::HideOutMap(int seat) {
    RemoveFigures(RoleAt(seat).playingCache);
    RoleAt(seat).playing = nullptr;
}

void CLandlordGameRoom::MyselfOutCardAnim() {
    PlayOutCardAnim(kOwnSeat);
}

// Swaps the idle figure for the acting one and starts it. When its single loop completes, the
// listener from `GetFromOutMap` swaps them back.
void CLandlordGameRoom::PlayOutCardAnim(int seat) {
    Role& role = RoleAt(seat);
    if (!role.idle) return;  // The play has overtaken the deal, and there are no figures yet.
    role.playing = GetFromOutMap(seat);
    if (!role.playing) return;
    _animationEventHandlerRole(seat, ArmatureEvent::kStart);
    // A cached figure has already played its one loop, so it has to be started again each time.
    playDragonAll(role.playing, kPlayOnce);
}

// Needs both `idle` and `playing` to be set, which `PlayOutCardAnim` checks before it sends the
// start. Every event other than the start brings the idle figure back.
void CLandlordGameRoom::_animationEventHandlerRole(int seat, ArmatureEvent event) {
    const bool acting = event == ArmatureEvent::kStart;
    RoleAt(seat).idle->setVisible(!acting);
    RoleAt(seat).playing->setVisible(acting);
}

void CLandlordGameRoom::OnRoleTouchRoom(engine::Widget* sender, Phase phase) {
    const int seat = sender->getTag();
    // The press is shown on the sprite, as the button that was touched is transparent.
    ShowPress(RoleAt(seat).sprite, phase, Feedback::kCard);
    if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
    PlayerAt(seat).CalcateNickName(g_pGameEngine->GetLaguageCode());
    AddRoomUserInfoBoard(&PlayerAt(seat));
}
