// The help page, one element after another from its top. Both scripts share this one sequence, so their pages hold the
// same elements at the same depths and differ only in their words.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "app/OperatorValues.h"
#include "engine/Label.h"
#include "engine/ui/RichText.h"
#include "help/LandlordHelpBoard.h"

using engine::Color3;

namespace {

// Chooses a text's colour only; its size is passed separately, which is how a question gets title
// size in the highlight colour.
enum class Tone { kTitle, kText, kHighlight };

constexpr Color3 kTitleColor{145, 17, 161};
constexpr Color3 kTextColor{123, 26, 12};
constexpr Color3 kHighlightColor{17, 32, 161};

// Whatever is neither title nor highlight gets the text colour, so a newly added tone would show
// as plain text until it is handled here.
constexpr Color3 ColorOf(Tone tone) {
    return tone == Tone::kTitle ? kTitleColor : tone == Tone::kHighlight ? kHighlightColor : kTextColor;
}

constexpr float kTitleSize = 28;
constexpr float kTextSize = 26;
constexpr float kParagraphWidth = 1050;
// The dealing rule may use the full 1100 of the page instead of 1050. The next title comes only 40
// below it, which leaves room for a single row.
constexpr float kDealingWidth = CLandlordHelpBoard::kPageWidth;
/// Only the width matters: a paragraph runs on below its box.
constexpr float kParagraphHeight = 32;
// The float divisor keeps the half of an odd page width; 1100 gives 550.
constexpr float kPageMiddle = CLandlordHelpBoard::kPageWidth / 2.0F;
constexpr std::string_view kPlatforms = "IOS, Android, Mac, Windows, Linux";

/// A text in both scripts. Without a traditional form, both scripts read the simplified one.
struct Words {
    // Not explicit, so a braced pair of literals can be passed wherever Words is expected. {"2
    // 、叫牌"} alone fills both forms with the same text.
    constexpr Words(std::string_view simplified, std::string_view traditional = {})
        : simplified(simplified), traditional(traditional.empty() ? simplified : traditional) {}
    // Both views only point at their text and own nothing. The literals used here live as long as
    // the program; a temporary string would leave them dangling.
    std::string_view simplified;
    std::string_view traditional;
};

// A stretch of one colour inside a paragraph. Spaces around a highlighted number belong to its own
// run, since nothing is inserted between runs.
struct Run {
    Tone tone;
    Words words;
};

/// The table's menu with its auto-play entry ringed, whose words are in the reader's script.
constexpr Words kAutoPlayPicture{"UI/UISmall/Image/helphtml/tuoguan.jpg", "UI/UISmall/Image/helphtml/tuoguan_f.jpg"};

/// Puts elements on the page, in one script.
class Page {
public:
    // The parent is used without a check, so callers pass a real node. `top` is the y of the
    // page's upper edge in that parent.
    Page(bool traditional, int top, engine::Node* parent) : m_traditional(traditional), m_top(top), m_parent(parent) {}

    // Returns a copy, so callers can append to the text or fill in placeholders without touching
    // the constants.
    std::string Pick(const Words& words) const {
        return std::string(m_traditional ? words.traditional : words.simplified);
    }

    /// Centred on the depth; a section's heading picture or a screenshot.
    void Picture(int depth, std::string_view file) const {
        auto* picture = engine::RichText::create();
        // White as the tint leaves the picture's own colours unchanged.
        picture->addImage(file, engine::PictureKind::kFile, engine::color::kWhite);
        picture->setPosition({kPageMiddle, Y(depth)});
        m_parent->addChild(picture);
    }

    /// A section's heading, a picture; its twin "_f" letters it in the traditional face.
    void Heading(int depth, std::string_view name) const {
        // "rule" becomes "rule.png" for simplified and "rule_f.png" for traditional, so a new
        // heading needs both files.
        Picture(depth,
                std::string("UI/UISmall/Image/helphtml/").append(name).append(m_traditional ? "_f.png" : ".png"));
    }

    /// One line that never wraps, its top left corner at the depth.
    void Write(int depth, const char* name, const std::string& text, Tone tone = Tone::kText,
               float size = kTextSize) const {
        auto* label = engine::Label::create({}, size);
        // Names are not unique: several of the straight examples share "paixingDanShunre3", so a
        // lookup by name cannot tell those rows apart.
        label->setName(name);
        label->setColor(ColorOf(tone));
        // With the anchor at the top left, a depth marks the upper edge of the text whatever its
        // size. Pictures differ, as their depth marks the middle.
        label->setAnchorPoint({0, 1});
        label->setPosition({0, Y(depth)});
        label->setString(text);
        m_parent->addChild(label);
    }
    void Line(int depth, const char* name, const Words& words, Tone tone = Tone::kText) const {
        Write(depth, name, Pick(words), tone);
    }
    void Title(int depth, const char* name, const Words& words) const {
        Write(depth, name, Pick(words), Tone::kTitle, kTitleSize);
    }
    void Question(int depth, const char* name, const Words& words) const {
        Write(depth, name, Pick(words), Tone::kHighlight, kTitleSize);
    }

    /// Runs that wrap together at the width, between any two characters.
    void Paragraph(int depth, std::initializer_list<Run> runs, float width = kParagraphWidth) const {
        auto* paragraph = engine::RichText::create();
        // Runs are added in list order and all have the text size; only the colour changes within
        // a paragraph.
        for (const Run& run : runs) paragraph->addText(Pick(run.words), engine::Font{kTextSize}, ColorOf(run.tone));
        paragraph->setAnchorPoint({0, 1});
        paragraph->setPosition({0, Y(depth)});
        paragraph->setContentSize({width, kParagraphHeight});
        // Keeps the box at the given width instead of fitting it to the text, which is what makes
        // the runs wrap.
        paragraph->setContentAdaptation(false);
        m_parent->addChild(paragraph);
    }
    /// A highlighted name and what it means, on one line.
    void Term(int depth, const Words& term, const Words& meaning) const {
        // The two runs follow each other without a gap, so the term brings its own colon. Together
        // they should stay within one row, since the next element is often only 35 below.
        Paragraph(depth, {{Tone::kHighlight, term}, {Tone::kText, meaning}});
    }
    void Answer(int depth, const Words& words) const { Paragraph(depth, {{Tone::kText, words}}); }

private:
    // Depth grows downwards while y grows upwards. With a top of 5800, depth 20 lies at y 5780 and
    // the last row, at 5710, at y 90.
    float Y(int depth) const { return static_cast<float>(m_top - depth); }

    bool m_traditional;
    int m_top;
    // Elements are handed to this node as children, and the page keeps no pointer to them.
    engine::Node* m_parent;
};

/// "{site}" and the like give way to the operator's contact lines.
std::string WithContacts(std::string text) {
    const OperatorValues& values = GetOperatorValues();
    // The second members are references into the operator's values, so no contact string is copied
    // for the table.
    const std::pair<std::string_view, const std::string&> fields[] = {
        {"{site}", values.website}, {"{mail}", values.contactEmail}, {"{qq}", values.contactQq}};
    for (const auto& [field, value] : fields) {
        // The search goes on behind the inserted value, so a value that contains its own
        // placeholder cannot loop forever. In "官方网站：{site}" the field starts at byte 15 in UTF-8;
        // an 11-byte address moves the next search to 26, the end of the text, and the loop stops.
        for (auto at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size())) {
            text.replace(at, field.size(), value);
        }
    }
    return text;
}

// The game and its patterns.

void AddRules(const Page& page) {
    // Depths are absolute and set by hand, and nothing measures the text. A longer text runs into
    // the element below unless every later depth is raised, in the following functions too.
    page.Heading(20, "rule");
    page.Title(60, "txtWanfa", {"游戏玩法：", "遊戲玩法："});
    // The next title is 70 below, room for two rows at the page's usual step of 35.
    page.Paragraph(95, {{Tone::kText, {"该游戏由三人玩", "該遊戲由三人玩"}},
                        {Tone::kHighlight, {"一副牌"}},
                        {Tone::kText,
                         {"，地主为一方，其余两家为另一方，双方对战，先出完手中牌的一方获胜。",
                          "，地主為一方，其餘兩家為另一方，雙方對戰，先出完手中牌的一方獲勝。"}}});

    page.Title(165, "txtFaPai", {"1 、发牌", "1 、發牌"});
    page.Paragraph(
        200,
        {{Tone::kText, {"一副牌"}},
         {Tone::kHighlight, {" 54 "}},
         {Tone::kText, {"张，一人", "張，一人"}},
         {Tone::kHighlight, {" 17 "}},
         {Tone::kText, {"张，留", "張，留"}},
         {Tone::kHighlight, {" 3 "}},
         {Tone::kText, {"张做底牌，在确定地主之前，玩家不能看底牌。", "張做底牌，在確定地主之前，玩家不能看底牌。"}}},
        kDealingWidth);

    page.Title(240, "txtJiaoPai", {"2 、叫牌"});
    // The longest rule of this section has 130 units before the next title, enough for three rows
    // of 35.
    page.Paragraph(275, {{Tone::kText,
                          {"叫牌按出牌的顺序轮流进行，每人只能叫一次。叫牌时可以叫",
                           "叫牌按出牌的順序輪流進行，每人只能叫一次。叫牌時可以叫"}},
                         {Tone::kHighlight, {"“1分”，“2分”，“3分”，“不叫”"}},
                         {Tone::kText,
                          {"。后叫者只能叫比前面玩家高的分或不叫，叫牌结束后叫分最高者成为地主；"
                           "有人叫“3分”时叫牌立即结束，由他当地主。三家都不叫则重新发牌、重新叫牌。",
                           "。後叫者只能叫比前面玩家高的分或不叫，叫牌結束後叫分最高者成為地主；"
                           "有人叫“3分”時叫牌立即結束，由他當地主。三家都不叫則重新發牌、重新叫牌。"}}});

    page.Title(405, "txtFirstJiaoPai", {"3、第一个叫牌的玩家", "3、第一個叫牌的玩家"});
    page.Line(440, "txtFirstJiaoPaire", {"由系统随机选定第一个叫牌的玩家。", "由系統隨機選定第一個叫牌的玩家。"});

    page.Title(480, "txtOutCard", {"4、出牌"});
    // Neighbouring literals join into one string. Only the comma separates the simplified form
    // from the traditional one, so a stray comma between two pieces would turn the second into the
    // other script.
    page.Answer(515, {"三张底牌归地主所有，并亮出给所有玩家看。地主首先出牌，然后按逆时针顺序依次出牌。轮到自己跟牌时，"
                      "可以选择“不出”，或者出比上一家大的牌。某一家出完所有的牌时，本局结束。",
                      "三張底牌歸地主所有，並亮出給所有玩家看。地主首先出牌，然後按逆時針順序依次出牌。輪到自己跟牌時，"
                      "可以選擇“不出”，或者出比上一家大的牌。某一家出完所有的牌時，本局結束。"});
}

void AddPatterns(const Page& page) {
    // The rows below run from 650 to 1280 in steps of 35, 19 in all. A pattern added in between
    // moves every depth after it.
    page.Title(615, "txtPaiXing", {"5、牌型"});
    page.Term(650, {"火箭："}, {"即双王（大王和小王），是最大的牌。", "即雙王（大王和小王），是最大的牌。"});
    page.Term(685, {"炸弹：", "炸彈："}, {"四张同数值的牌（如四个 7 ）。", "四張同數值的牌（如四個 7 ）。"});
    page.Term(720, {"单牌：", "單牌："}, {"单个牌（如红桃 5 ）。 ", "單個牌（如紅桃 5 ）。 "});
    page.Term(755, {"对牌：", "對牌："},
              {"数值相同的两张牌（如梅花 4 和方块 4 ）。", "數值相同的兩張牌（如梅花 4 和方塊 4 ）。"});
    page.Term(790, {"三张牌：", "三張牌："}, {"数值相同的三张牌（如三个 J ）。", "數值相同的三張牌（如三個 J ）。"});
    page.Term(825, {"三带一：", "三帶一："},
              {"数值相同的三张牌，带一张单牌或一对牌。", "數值相同的三張牌，帶一張單牌或一對牌。"});
    // The example has a row of its own, so the term above stays on one line. Digits read the same
    // in both scripts, hence the single form.
    page.Line(860, "paixingSandaiyire3", {"(如： 333+6 或 444+99) "});
    page.Term(895, {"单顺：", "單順："}, {"五张或更多的连续单牌", "五張或更多的連續單牌"});
    page.Line(930, "paixingDanShunre3", {"(如： 45678 或 78910JQK)"});
    page.Line(965, "paixingDanShunre3", {"不包括 2 点和双王。 ", "不包括 2 點和雙王。 "});
    page.Term(1000, {"双顺：", "雙順："}, {"三对或更多的连续对牌", "三對或更多的連續對牌"});
    page.Line(1035, "paixingDanShunre3", {"(如： 334455 、7788991010JJ)"});
    page.Line(1070, "paixingDanShunre3", {"不包括 2 点和双王。 ", "不包括 2 點和雙王。 "});
    page.Term(1105, {"三顺：", "三順："}, {"二个或更多的连续三张牌", "二個或更多的連續三張牌"});
    // Example and exclusion share a row here, while the single and double straights above use two.
    // The fullwidth brackets are part of the text.
    page.Line(
        1140, "paixingSanShunre3",
        {"（如： 333444 、 555666777888)不包括 2 点和双王。 ", "（如： 333444 、 555666777888)不包括 2 點和雙王。 "});
    page.Term(1175, {"飞机带翅膀：", "飛機帶翅膀："},
              {"三顺，带同样数量的单牌或同样数量的对牌。", "三順，帶同樣數量的單牌或同樣數量的對牌。"});
    page.Line(1210, "paixingFeiJire3", {"如：444555+79 或 333444555+7799JJ 。"});
    page.Term(1245, {"四带二：", "四帶二："},
              {"四张牌，带两手牌。注意：四带二不是炸弹。", "四張牌，帶兩手牌。注意：四帶二不是炸彈。"});
    page.Line(1280, "paixingSiDaierre3", {"如： 5555 ＋ 3 ＋ 8 或 4444 ＋ 55 ＋ 77 。"});
}

void AddOrder(const Page& page) {
    page.Title(1320, "txtPaiXingBijiao", {"6 、牌型的大小"});
    // Only the opening words are highlighted. A Line has one colour, so this row has to be a
    // paragraph of two runs.
    page.Paragraph(1355, {{Tone::kHighlight, {"火箭最大"}}, {Tone::kText, {"，可以打任意其他的牌。 "}}});
    page.Line(1390, "paixingBijiaore3", {"炸弹比火箭小，比其他牌大。", "炸彈比火箭小，比其他牌大。"});
    page.Line(1425, "paixingBijiaore3", {"都是炸弹时，按牌的分值比大小。", "都是炸彈時，按牌的分值比大小。"});
    page.Line(1460, "paixingBijiaore5",
              {"除火箭和炸弹外，其他牌必须牌型相同、总张数相同才能比大小。",
               "除火箭和炸彈外，其他牌必須牌型相同、總張數相同才能比大小。"});
    page.Line(1495, "paixingBijiaore6", {"单牌按分值比大小，依次是：", "單牌按分值比大小，依次是："});
    // The ranking is a single highlighted line that reads from highest to lowest, the reverse of
    // the order in which a straight is written.
    page.Line(1530, "paixingBijiaore7", {"大王>小王>2>A>K>Q>J>10>9>8>7>6>5>4>3，不分花色。 "}, Tone::kHighlight);
    page.Line(1565, "paixingBijiaore8", {"对牌、三张牌也都按分值比大小。", "對牌、三張牌也都按分值比大小。"});
    page.Line(1600, "paixingBijiaore9", {"顺牌按最大的一张牌比大小。", "順牌按最大的一張牌比大小。"});
    page.Line(1635, "paixingBijiaore10",
              {"飞机带翅膀和四带二只按其中的三顺和四张部分比，所带的牌不影响大小。",
               "飛機帶翅膀和四帶二只按其中的三順和四張部分比，所帶的牌不影響大小。"});

    page.Title(1675, "txtShengfu", {"7 、胜负判定", "7 、勝負判定"});
    page.Line(1710, "txtShengfure",
              {"任意一家出完牌时游戏结束。地主先出完则地主胜，否则另外两家胜。",
               "任意一家出完牌時遊戲結束。地主先出完則地主勝，否則另外兩家勝。"});
}

// What a hand is worth, and what a player becomes.

void AddScoring(const Page& page) {
    // A section's heading is centred 80 below the last row before it, and its first title starts
    // 40 below that centre.
    page.Heading(1790, "grade");
    page.Title(1830, "txtJiFen", {"1、积分说明", "1、積分說明"});
    page.Term(1865, {"底分："}, {"叫牌的分数", "叫牌的分數"});
    // The row after this one is 55 below instead of 35, which also sets the results of a finished
    // round apart from the factors.
    page.Term(1900, {"倍数：", "倍數："},
              {"初始为 1，每打出一个炸弹或火箭翻一倍（手中没有打出的炸弹和火箭不算）。",
               "初始為 1，每打出一個炸彈或火箭翻一倍（手中沒有打出的炸彈和火箭不算）。"});
    page.Line(1955, "txtJieSu", {"一局结束后： ", "一局結束後： "});
    // With a base score of 3 and two bombs played the multiplier is 4: the landlord gains 2x3x4 =
    // 24 and the other two lose 12 each. Won and lost points cancel out, and the signs swap when
    // the landlord loses.
    page.Term(1990, {"地主胜：", "地主勝："}, {"地主得分为 2x底分x倍数。 ", "地主得分為 2x底分x倍數。 "});
    page.Line(2025, "txtDizhusheng", {"其余玩家各得： - 底分x倍数", "其餘玩家各得： - 底分x倍數"});
    page.Term(2060, {"地主败：", "地主敗："}, {"地主得分为 -2x底分x倍数。 ", "地主得分為 -2x底分x倍數。 "});
    page.Line(2095, "txtDizhuBai1", {"其余玩家各得：底分x倍数 ", "其餘玩家各得：底分x倍數 "});
    page.Line(2130, "txtDizhuBai2",
              {"地主把牌全部出完，而另外两家一张牌都没有出：", "地主把牌全部出完，而另外兩家一張牌都沒有出："});
    // The first words finish the condition opened in the row above; a second doubling rule follows
    // after the semicolon. The two rows must stay together and in this order.
    page.Line(2165, "txtDizhuBai3",
              {"分数x2；另外两家中有一家先出完牌，而地主只出过一手牌：分数x2",
               "分數x2；另外兩家中有一家先出完牌，而地主只出過一手牌：分數x2"});
    // A base score of 2 with a multiplier of 2 costs the deserter 2x2x3 = 12 points. The row below
    // covers a flight before there is a bid to multiply.
    page.Term(2200, {"逃跑扣分："}, {"底分x倍数x3", "底分x倍數x3"});
    page.Line(2235, "txtDiTaopao1", {"还没人叫牌时逃跑：扣3分", "還沒人叫牌時逃跑：扣3分"});
}

// One row of the level list. The points are part of the displayed text, and nothing here
// calculates with them.
struct Level {
    const char* name;
    Words text;
};

// Listed from lowest to highest, and shown in exactly this order. Both the order and the numbers
// are plain text for the player, so a changed threshold has to be edited here by hand.
constexpr Level kLevels[] = {
    {"txtLevel1", {"包身工 35"}},
    {"txtLevel2", {"短工 135"}},
    {"txtLevel3", {"长工 387 ", "長工 387 "}},
    {"txtLevel4", {"佃户 847 ", "佃戶 847 "}},
    {"txtLevel5", {"贫农 1515 ", "貧農 1515 "}},
    {"txtLevel6", {"渔夫 2391", "漁夫 2391"}},
    {"txtLevel7", {"猎人 4095 ", "獵人 4095 "}},
    {"txtLevel8", {"中农 6267", "中農 6267"}},
    {"txtLeve9", {"富农 8907", "富農 8907"}},
    {"txtLeve10", {"掌柜 10927", "掌櫃 10927"}},
    {"txtLeve11", {"商人 13155 "}},
    {"txtLeve12", {"衙役 15591 "}},
    {"txtLeve13", {"小财主 18235 ", "小財主 18235 "}},
    {"txtLeve14", {"大财主 21087 ", "大財主 21087 "}},
    {"txtLeve15", {"小地主 24147 "}},
    {"txtLeve16", {"大地主 30000 "}},
    {"txtLeve17", {"知县 47000 ", "知縣 47000 "}},
    {"txtLeve18", {"通判 64000 "}},
    {"txtLeve19", {"知府 83000 "}},
    {"txtLeve20", {"总督 110000 ", "總督 110000 "}},
    {"txtLeve21", {"巡抚 140000 ", "巡撫 140000 "}},
    {"txtLeve22", {"丞相 300000 "}},
    {"txtLeve23", {"帝王 10000000"}},
};

constexpr int kFirstLevelDepth = 2310;
// The 23 levels end at 2310 + 22x35 = 3080, and the next section's heading is centred at 3160. One
// more level would end at 3115; a second, at 3150, would run into that picture.
constexpr int kLevelSpacing = 35;

void AddLevels(const Page& page) {
    page.Title(2275, "txtLevelRule", {"2.等级规则", "2.等級規則"});
    int depth = kFirstLevelDepth;
    // The only rows whose depth is counted instead of written out, so levels can be reordered or
    // inserted without renumbering the others.
    for (const Level& level : kLevels) {
        page.Line(depth, level.name, level.text);
        depth += kLevelSpacing;
    }
}

// Playing with less effort.

void AddOperations(const Page& page) {
    page.Heading(3160, "operation");
    page.Title(3200, "txtTuoGuanOper", {"托管", "託管"});
    page.Answer(
        3235,
        {"托管：点击下图中黄线标出的图标，机器人就会替您出牌。小提示：机器人可没有您聪明，遇到硬仗还是亲自出马吧！",
         "託管：點擊下圖中黃線標出的圖示，機器人就會替您出牌。小提示：機器人可沒有您聰明，遇到硬仗還是親自出馬吧！"});
    // Each screenshot in this section is centred 225 below the top of its text. The next title
    // starts 160 below the centre, so a picture higher than 320 would reach into it.
    page.Picture(3460, page.Pick(kAutoPlayPicture));

    page.Title(3620, "txtTalkOper", {"快捷聊天"});
    page.Answer(3655, {"快捷聊天：长按快捷语、聊天记录或表情图片，把它拖出聊天面板，松开手指即可发送，如下图所示。",
                       "快捷聊天：長按快捷語、聊天記錄或表情圖片，把它拖出聊天面板，鬆開手指即可發送，如下圖所示。"});
    page.Picture(3880, page.Pick(kAutoPlayPicture));

    page.Title(4040, "txtHuadongOper", {"出牌滑动连选", "出牌滑動連選"});
    page.Answer(4075, {"滑动连选：手指在手牌上滑过，可以一次选中多张牌；选中的牌组成合法牌型时，直接向上拖出就能打出。"
                       "手中有顺子、连对等多张牌的牌型时，这是最快的出牌方式，如下图所示。",
                       "滑動連選：手指在手牌上滑過，可以一次選中多張牌；選中的牌組成合法牌型時，直接向上拖出就能打出。"
                       "手中有順子、連對等多張牌的牌型時，這是最快的出牌方式，如下圖所示。"});
    // One file serves both scripts, so it is passed directly without Pick.
    page.Picture(4300, "UI/UISmall/Image/helphtml/tuozhuai.jpg");
}

void AddAnswers(const Page& page) {
    page.Heading(4470, "FAQ");
    // Each answer starts 35 below its question. The space after it depends on its length: 40 to
    // the next question for a single row, 75 where two are expected.
    page.Question(4510, "txtIssue1",
                  {"Q.为什么有时会自动断线，回来后发现已经扣分了？", "Q.為什麼有時會自動斷線，回來後發現已經扣分了？"});
    page.Answer(4545, {"A：这与您所在地的移动网络有关，网络不好时可能会断线。我们也在改进自身的服务，但主要还是取决"
                       "于当地的网络状况。",
                       "A：這與您所在地的行動網路有關，網路不好時可能會斷線。我們也在改進自身的服務，但主要還是取決"
                       "於當地的網路狀況。"});
    page.Question(4620, "txtIssue2",
                  {"Q.为什么下载的游戏不能玩，总是提示与服务器通信失败？",
                   "Q.為什麼下載的遊戲不能玩，總是提示與伺服器通訊失敗？"});
    page.Answer(4655, {"A：这与当地的移动网络有关，请换一个网络，或在不太繁忙的时段再试。",
                       "A：這與當地的行動網路有關，請換一個網路，或在不太繁忙的時段再試。"});
    page.Question(4695, "txtIssue3",
                  {"Q.有时看不到其他玩家的头像和剩余牌数？", "Q.有時看不到其他玩家的頭像和剩餘牌數？"});
    // The longest answer has 100 units before the next question. The traditional wording must fit
    // the same space, as both scripts share the depths.
    page.Answer(
        4730, {"A：无线传输有问题时，部分数据可能丢失，造成与服务器的通信错乱。这种情况很少见，任何手机软件都可能遇到，"
               "在网络游戏中更明显一些。",
               "A：無線傳輸有問題時，部分資料可能遺失，造成與伺服器的通訊錯亂。這種情況很少見，任何手機軟體都可能遇到，"
               "在網路遊戲中更明顯一些。"});
    page.Question(
        4830, "txtIssue4",
        {"Q.昨天还能正常进入游戏，为什么今天进入时总是超时？", "Q.昨天還能正常進入遊戲，為什麼今天進入時總是逾時？"});
    page.Answer(4865, {"A：可能是此时当地的手机用户较多，造成网络拥堵，请咨询当地的移动运营商。",
                       "A：可能是此時當地的手機用戶較多，造成網路壅塞，請洽詢當地的電信業者。"});
    page.Question(4905, "txtIssue5",
                  {"Q.希望网速能再快一点，等待实在让人着急！", "Q.希望網速能再快一點，等待實在讓人著急！"});
    page.Answer(4940,
                {"A：我们也希望如此，但网速掌握在移动运营商手里。", "A：我們也希望如此，但網速掌握在電信業者手裡。"});
    page.Question(4980, "txtIssue6", {"Q.服务器提示我离开房间是什么意思？", "Q.伺服器提示我離開房間是什麼意思？"});
    page.Answer(5015, {"A：服务器正在升级时会出现这个提示。", "A：伺服器正在升級時會出現這個提示。"});
    page.Question(5055, "txtIssue7", {"Q.为什么有时进入房间很慢？", "Q.為什麼有時進入房間很慢？"});
    page.Answer(5090, {"A：这与当地的网络状况以及同时在线的用户数量有关，多数情况是网络拥堵造成的。",
                       "A：這與當地的網路狀況以及同時在線的用戶數量有關，多數情況是網路壅塞造成的。"});
    page.Question(5165, "txtIssue8", {"Q.为什么一进入游戏就自动退出？", "Q.為什麼一進入遊戲就自動退出？"});
    // The two scripts break their literals at different characters. That has no effect on the
    // page, because the pieces are joined before the text wraps.
    page.Answer(5200,
                {"A：可能是手机内存不足造成的。关闭游戏的音乐、震动等功能并释放内存后应该就可以解决；如果仍然退出，"
                 "请再次向我们反馈。",
                 "A：可能是手機記憶體不足造成的。關閉遊戲的音樂、震動等功能並釋放記憶體後應該就可以解決；如果仍然退"
                 "出，請再次向我們回報。"});
    page.Question(5275, "txtIssue9", {"Q.为什么在关键时刻会断线？", "Q.為什麼在關鍵時刻會斷線？"});
    page.Answer(5310, {"A：多数是网络中断或拥堵造成的，这取决于当地运营商的网络设备。",
                       "A：多數是網路中斷或壅塞造成的，這取決於當地電信業者的網路設備。"});
}

void AddContacts(const Page& page) {
    const OperatorValues& values = GetOperatorValues();
    page.Heading(5420, "feedback");
    // Written as one line that never wraps, so a long site address makes it run further to the
    // right. Placeholders are filled after the script is picked, which gives both scripts the same
    // contacts.
    page.Write(5455, "txtYiJian",
               WithContacts(page.Pick({"欢迎用电脑访问 {site} ，也可以发邮件向我们反馈意见。",
                                       "歡迎用電腦造訪 {site} ，也可以寄電子郵件向我們反映意見。"})));
    page.Heading(5535, "about");
    // The platform names are the same in both scripts and are appended to whichever sentence was
    // picked.
    std::string platforms = page.Pick({"斗地主 — 本版本适用于 ", "鬥地主 — 本版本適用於 "});
    platforms.append(kPlatforms);
    page.Write(5570, "txtAbout1", platforms);
    // Comes straight from the operator's values, so it reads the same in both scripts and no
    // placeholder is replaced in it.
    page.Write(5605, "txtAbout2", values.copyright);
    page.Write(5640, "txtAbout3", WithContacts(page.Pick({"斗地主官方QQ：{qq}", "鬥地主官方QQ：{qq}"})));
    page.Write(5675, "txtAbout4", WithContacts(page.Pick({"官方网站：{site}", "官方網站：{site}"})));
    // The last row of the page. It starts 90 above the bottom of the 5800 high container, so
    // further rows soon need a greater kPageHeight.
    page.Write(5710, "txtAbout5", WithContacts(page.Pick({"联系邮箱：{mail}", "聯絡信箱：{mail}"})));
}

// The calls follow the page from top to bottom for the reader's sake; each element carries its own
// depth, so the order does not decide where it appears.
void AddPage(const Page& page) {
    AddRules(page);
    AddPatterns(page);
    AddOrder(page);
    AddScoring(page);
    AddLevels(page);
    AddOperations(page);
    AddAnswers(page);
    AddContacts(page);
}

}  // namespace

void CLandlordHelpBoard::AddHelpDetail(int top, engine::Node* parent) {
    // A null parent builds nothing. The Page is a temporary that lives until AddPage returns,
    // which is enough because no element keeps a reference to it.
    if (parent) AddPage(Page(false, top, parent));
}

void CLandlordHelpBoard::AddHelpDetailFan(int top, engine::Node* parent) {
    if (parent) AddPage(Page(true, top, parent));
}
