// The client shows a name as the server sent it, to readers of either script: so each name that the stand-in gives
// its people, robots and new accounts must read the same in simplified and traditional characters.
#include "StandInTest.h"
#include "support/ScriptCheck.h"

namespace standin {
namespace {

using support::InScript;
using support::ReaderScript;
using testing::IsEmpty;

class Names : public StandInTest {};

TEST_F(Names, EveryNameThatTheStandInSendsReadsTheSameInEitherScript) {
    std::vector<std::string> names;
    for (const Profile& who : server.GetLobby().people) names.push_back(who.nickname);
    for (const Winner& winner : server.GetLobby().winners) names.push_back(winner.who.nickname);
    Ask(Connect(), Message(Request::kPhoneLogin).Text(kSamplePhone).Text(kSamplePassword));
    ASSERT_EQ(Me().phone, kSamplePhone);
    names.push_back(Me().nickname);
    LogIn();
    names.push_back(Me().nickname);
    // With nobody left to draw, the table seats robots of its own.
    server.GetLobby().people.clear();
    SitDown();
    const auto seated = [this](int seat) { return MyTable().GetSeat(seat).profile != nullptr; };
    WaitUntil([&] { return seated(0) && seated(1) && seated(2); });
    for (int seat = 0; seat < kSeatCount; ++seat) names.push_back(MyTable().GetSeat(seat).profile->nickname);

    std::vector<std::string> changed;
    for (const std::string& name : names) {
        for (const ReaderScript script : {ReaderScript::kSimplified, ReaderScript::kTraditional}) {
            if (const std::string other = InScript(name, script); other != name) changed.push_back(name + " " + other);
        }
    }
    EXPECT_THAT(changed, IsEmpty());
}

}  // namespace
}  // namespace standin
