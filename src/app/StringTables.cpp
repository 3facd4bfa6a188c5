/*
 * Builds one script's whole table of texts and picture names from constant arrays in this
 * namespace. Texts and a few pictures are stored with both spellings side by side; the other
 * pictures are stored by their simplified name alone, and `TraditionalPicture` derives the twin
 * when the table is built. `BuildStringTable` goes through the arrays in turn, adds the level
 * titles under numbered keys, and ends with one title taken from the operator's values. The caller
 * gets a table of its own, which shares nothing with the arrays, so a change of script means
 * building another one.
 */
#include "app/StringTables.h"

#include <string_view>

#include "app/OperatorValues.h"

namespace {

// One key with both spellings written out. The members are filled by position, so the order key,
// simplified, traditional matters: swapping the last two still compiles and shows each reader the
// other script. An entry closed after two strings compiles as well, with `traditional` null, and
// assigning a null pointer to the table's `std::string` is undefined behaviour. The usual cause
// would be a lost comma, since neighbouring literals join into one.
struct Entry {
    // Matched character by character, capitals included: the prefixes `Key_` and `KEY_` are both
    // in use and are different keys. A spelling can change only together with the code that looks
    // it up.
    const char* key;
    // Taken when the script is `kSimplified`.
    const char* simplified;
    // Taken for the other script. It has to be given even where both scripts write the same, as in
    // "Line:" or "充 值", because nothing falls back to the simplified spelling.
    const char* traditional;
};

/// A picture whose traditional twin is named by `TraditionalPicture`.
struct Picture {
    // Shares the one key space of the table with the texts, so a picture must not reuse a text's
    // key: both are assigned into the same map.
    const char* key;
    // Stored complete, with its '#' or folder and its ".png" ending. `TraditionalPicture` works on
    // exactly this form and relies on the ending being there.
    const char* simplified;
};

// A picture belongs here only if its traditional twin is named by the rule.
// "#MainHallSprite/icon_huodong_j.png" has its twin at "#MainHallSprite/icon_huodong_f.png", and
// "Image/icon_ccsm.png" at "Image/icon_ccsm_f.png". The endings _n and _h get no special
// treatment: "front_xianshisai_n.png" becomes "front_xianshisai_n_f.png". A twin named
// "front_xbs_nf.png" cannot come out of that, so such a picture goes into `kIrregularPictures`
// with both names.
constexpr Picture kPictures[] = {
    {"Key_sumhall_title_pic", "#HallTop/icon_title.png"},
    {"Key_quickstart_btn_pic", "#GameHallPack/icon_ksks_j.png"},
    {"Key_quickstart_sum_btn_pic", "#ZH/StartFont.png"},
    {"Key_jingdian_login_pic", "#ZH/HallFont.png"},
    {"Key_bisai_login_pic", "#ZH/MatchFont.png"},
    {"Key_gonggao_btn_pic", "#MainHallSprite/icon_gonggao.png"},
    {"Key_HuoDong_btn_pic", "#MainHallSprite/icon_huodong_j.png"},
    {"Key_Help_btn_pic", "#MainHallSprite/icon_bangzhu_j.png"},
    {"Key_DuiHuan_btn_pic", "#MainHallSprite/front_hallduihuan.png"},
    // The store's lettering too, though both scripts write 商城 alike: the traditional face shapes 商 its own way.
    {"Key_Store_btn_pic", "#MainHallSprite/icon_shangchang_j.png"},
    {"Key_SubStore_Title_pic", "#StoreBoard/icon_shangcheng_j.png"},
    {"Key_GameHall_JingDian_pic", "#HallTop/icon_title_jingdian.png"},
    {"Key_GameHall_NewUser_pic", "#GameHallPack/icon_xinshou_j.png"},
    {"Key_GameHall_ChuJi_pic", "#GameHallPack/icon_putong_j.png"},
    {"Key_GameHall_GaoJi_pic", "#GameHallPack/icon_gaoji_j.png"},
    {"Key_GameHall_ZhuangJia_pic", "#GameHallPack/icon_zhuanjia_j.png"},
    {"Key_BiSai_XianShi_pic", "#BiSaiHall/front_xianshisai.png"},
    {"Key_BiSai_TiaoZhan_pic", "#BiSaiHall/icon_tiaozhansai.png"},
    {"Key_BiSai_HongFen_pic", "#BiSaiHall/icon_hongfensai.png"},
    {"Key_BiSai_Title_pic", "#HallTop/icon_title_bisai.png"},
    {"Key_LevelBoard_Title_pic", "#LevelIconLogo/front_zhihui.png"},
    {"Key_GongGao_Title_pic", "#ShouChong/icon_gongao.png"},
    {"Key_HuoDong_Title_pic", "Image/icon_huodong.png"},
    {"Key_SubHelp_Title_pic", "#HelpBoard/icon_bangzhu.png"},
    {"Key_SubDuiHuan_Title_pic", "#DuiHuan/front_duihuan.png"},
    {"KEY_SubChangCi_Title_Font", "Image/icon_ccsm.png"},
    {"Key_Setting_Title_Font", "#GameSetting/icon_setting.png"},
    {"KEY_RankingBoard_Title_Font", "#RankingBoard/icon_bisaipaiming.png"},
    {"KEY_RankingBoard_XianShi_Bule_Font", "#RankingBoard/front_xianshisai_n.png"},
    {"KEY_RankingBoard_XianShi_Red_Font", "#RankingBoard/front_ianshisai_h.png"},
    {"KEY_RankingBoard_TiaoZhan_Bule_Font", "#RankingBoard/icon_tiaozhansai_n.png"},
    {"KEY_RankingBoard_TiaoZhan_Red_Font", "#RankingBoard/front_tiaozhansai_h.png"},
    {"KEY_RankingBoard_HongFen_Bule_Font", "#RankingBoard/front_hongfensai_n.png"},
    {"KEY_RankingBoard_HongFen_Red_Font", "#RankingBoard/front_hongfensai_h.png"},
    {"KEY_UserInfo_Title_Font", "#UserInfo/icon_gerenxinxi.png"},
    {"KEY_BiSaiHall_Other_Font_Nor", "#BiSaiHall/front_lingjiangbang_h.png"},
    {"KEY_BiSaiHall_Other_Font_Hight", "#BiSaiHall/front_linjiangbang_n.png"},
    {"KEY_BiSaiHall_MySelf_Font_Nor", "#BiSaiHall/front_wodejiangpin_h.png"},
    {"KEY_BiSaiHall_MySelf_Font_Hight", "#BiSaiHall/front_wodejiangpin_n.png"},
    {"KEY_BiSaiHall_BaoMing_Hong_Font", "#BiSaiHall/front_hong_baoming.png"},
    {"KEY_BiSaiHall_BaoMing_Blue_Font", "#BiSaiHall/icon_blue_baoming.png"},
    {"KEY_BiSaiHall_BaoMing_Zi_Font", "#BiSaiHall/icon_zi_baoming.png"},
    {"KEY_BiSaiHall_CanSai_Hong_Font", "#BiSaiHall/front_hong_cansai.png"},
    {"KEY_GameRoom_JiangLi_Title_Font", "#GameSetting/icon_jiangli.png"},
};

/// The pictures whose traditional names follow no rule.
constexpr Entry kIrregularPictures[] = {
    {"KEY_RankingBoard_XunBuSi_Bule_Font", "#RankingBoard/front_xbs_n.png", "#RankingBoard/front_xbs_nf.png"},
    {"KEY_RankingBoard_XunBuSi_Red_Font", "#RankingBoard/front_xbs_h.png", "#RankingBoard/front_xbs_hf.png"},
};

/// The titles of levels 1 to 23, as their pictures' names spell them.
constexpr const char* kLevelTitles[] = {
    "baoshengong", "duangong", "changgong", "dianhu", "pinnong",    "yufu",       "lieren",    "zhongnong",
    "funong",      "zhanggui", "shangren",  "yayi",   "xiaocaizhu", "dacaizhu",   "xiaodizhu", "dadizhu",
    "zhixian",     "tongpan",  "zhifu",     "zongdu", "xunfu",      "chengxiang", "huangdi",
};

// The two columns are separate wordings and not a conversion character by character: 登录 becomes
// 登入, and 网速不给力 gains a 太. Some texts are printf-style formats, and their fields must agree in
// number, type and order between the columns, since the same arguments serve both scripts. In such
// a text a literal percent sign is doubled, so "100%%" comes out as "100%". Line breaks, leading
// spaces and the blank after a colon belong to the text. Long texts are split over several
// literals, and only the comma ends one column and begins the next.
constexpr Entry kTexts[] = {
    {"Key_SubDuiHuan_Reward_Font1", "集齐所有等级图标, 即可获得现金", "集齊所有等級圖標, 即可獲得現金"},
    {"Key_SubDuiHuan_Reward_Font2", "18,888 元", "18,888 元"},
    {"Key_SubDuiHuan_Reward_Font3", "大奖!", "大獎!"},
    {"Key_SubDuiHuan_JiFen_Font", "当前积分: ", "當前積分: "},
    {"Key_Policy_Font1", "1、在任意场次玩牌均可获取积分，玩的场次越大积分越多",
     "1、在任意場次玩牌均可獲取積分，玩的場次越大積分越多"},
    {"Key_Policy_Font2", "2、累计积分越多，可兑换的奖励越丰厚", "2、累計積分越多，可兌換的獎勵越豐厚"},
    {"Key_Policy_Font3",
     "3、兑换得到的金币奖励再在点击兑换后会第一时间到账，\n"
     "   若未及时到账的，烦请重新登录游戏查看",
     "3、兌換得到的金幣獎勵再在點擊兌換後會第一時間到賬，\n"
     "    若未及時到賬的，煩請重新登入遊戲查看"},
    {"Key_Policy_Font4", "4、领取的实物奖励，工作人员会在14个工作日内统一安排发放",
     "4、領取的實物獎勵，工作人員會在14個工作日內統一安排發放"},
    {"Key_Policy_Font5", "*本规则的最终解释权归游戏运营方所有*", "*本規則的最終解釋權歸遊戲運營方所有*"},
    {"Key_Rechange_Title1_1", "30,000金币", "30,000金幣"},
    {"Key_Rechange_Title1_2", "1元=5,000金币", "1元=5,000金幣"},
    {"Key_Rechange_Title2_1", "70,000金币", "70,000金幣"},
    {"Key_Rechange_Title2_2", "1元=5,833金币", "1元=5,833金幣"},
    {"Key_Rechange_Title3_1", "110,000金币", "110,000金幣"},
    {"Key_Rechange_Title3_2", "1元=6,111金币", "1元=6,111金幣"},
    {"Key_Rechange_Title4_1", "210,000金币", "210,000金幣"},
    {"Key_Rechange_Title4_2", "1元=7,000金币", "1元=7,000金幣"},
    {"Key_Rechange_Title5_1", "459,999金币", "459,999金幣"},
    {"Key_Rechange_Title5_2", "1元=6,764金币", "1元=6,764金幣"},
    {"Key_Rechange_Title6_1", "959,999金币", "959,999金幣"},
    {"Key_Rechange_Title6_2", "1元=7,500金币", "1元=7,500金幣"},
    {"Key_Setting_BeiJingMusic_Font", "背景音乐", "背景音樂"},
    {"Key_Setting_MusicEffect_Font", "游戏音效", "遊戲音效"},
    {"Key_Setting_JuQing_Font", "剧情显示", "劇情顯示"},
    {"KEY_SubHuoDong_Content_Font", "连续每天登录，领取不同的奖励，登录越多，奖励越多!",
     "連續每天登入，領取不同的獎勵，登入越多，獎勵越多!"},
    {"KEY_LUMOTalk_Content_Font", "Hi, 我是咪嗒 \n跟我一起斗地主吧!", "Hi, 我是咪嗒 \n跟我一起鬥地主吧!"},
    {"KEY_LumoTalk_DouDiZhu_Font", "跟我一起斗地主吧!", "跟我一起鬥地主吧!"},
    {"KEY_RankingBoard_NoRank_Font", "当前排行榜暂无排名数据~", "當前排行榜暫無排名數據~"},
    {"KEY_RankingBoard_FenShu_Font", "分数: ", "分數: "},
    {"KEY_RankingBoard_CurRank_Font", "当前排名: ", "當前排名: "},
    {"KEY_GuangBo_Welcome_Font", "欢迎您进入咪嗒斗地主, 祝您游戏愉快!", "歡迎您進入咪嗒鬥地主, 祝您遊戲愉快!"},
    {"KEY_UserInfo_NickName_Font", "昵称:", "暱稱:"},
    {"KEY_UserInfo_JieJi_Font", "阶级:", "階級:"},
    {"KEY_UserInfo_XingBie_Font", "性别:", "性別:"},
    {"KEY_UserInfo_JinBi_Font", "金币:", "金幣:"},
    {"KEY_UserInfo_DengJi_Font", "等级:", "等級:"},
    {"KEY_UserInfo_ZhanJi_Font", "战绩:", "戰績:"},
    {"KEY_UserInfo_ShengLv_Font", "胜率:", "勝率:"},
    {"str_user_info_board_age", "年龄:", "年齡:"},
    {"str_user_info_board_fb", "Facebook:", "Facebook:"},
    {"str_user_info_board_line", "Line:", "Line:"},
    {"str_user_info_board_wechat", "微信:", "微信:"},
    {"str_user_info_board_momo", "签名:", "簽名:"},
    {"KEY_Online_Content_Font", "当前在线:", "當前在線:"},
    {"KEY_GameHall_JiaoFen_Font", "叫分场", "叫分場"},
    {"KEY_GameHall_QiangDizhu_Font", "抢地主", "搶地主"},
    {"KEY_GameHall_Dizhu_Font", "底注: ", "底注: "},
    {"KEY_BiSaiHall_XianShi_Processing_Font", "比赛进行中", "比賽進行中"},
    {"KEY_BiSaiHall_XianShi_OnPost_Font", "每晚21点-23点", "每晚21點-23點"},
    {"KEY_BiSaiHall_BaoMing_Free_Font", "免费", "免費"},
    {"KEY_BiSaiHall_BaoMing_Done_Font", "已报名", "已報名"},
    {"KEY_BiSaiHall_TimeLeft_Font", "剩", "剩"},
    {"KEY_BiSaiHall_Other_OnPost_Font", "全天开赛", "全天開賽"},
    {"KEY_GameHall_BiSaiZhong_Font", "比赛中", "比賽中"},
    {"KEY_SumHall_BiSaiZhong_Font1", "比赛正在", "比賽正在"},
    {"KEY_SumHall_BiSaiZhong_Font2", "底注场进行中!", "底注場進行中!"},
    {"KEY_GameRoom_BeiShu_Font", "倍数", "倍數"},
    {"KEY_GameRoom_DiZhu_Font", "底注", "底注"},
    {"KEY_GameRoom_BiSaiTime_Font1", "比赛剩余", "比賽剩餘"},
    {"KEY_GameRoom_BiSaiTime_Font2", "分钟", "分鐘"},
    {"KEY_GameRoom_NoReward_Content_Font", "当前没有任何奖励", "當前沒有任何獎勵"},
    {"KEY_GameRoom_Reward_Content_Font", "您当前还有奖励没领取, 请到比赛大厅领取",
     "您當前還有獎勵沒領取, 請到比賽大廳領取"},
    {"KEY_GameRoom_BiSaiOtherRoom_Font1", "比赛在", "比賽在"},
    {"KEY_GameRoom_BiSaiOtherRoom_Font2", "底注场举行", "底注場舉行"},
    {"KEY_Login_Success_Tip_Client_Font", "[游客]  登录成功", "[遊客]  登入成功"},
    {"KEY_Login_Success_Tip_Mobile_Font", "[手机]  登录成功", "[手機]  登入成功"},
    {"KEY_Login_Success_Tip_Wechat_Font", "[微信]  登录成功", "[微信]  登入成功"},
    {"KEY_Login_Success_Tip_Facebook_Font", "[Facebook]  登录成功", "[Facebook]  登入成功"},
    {"KEY_WenXin_ChongZhi_Font", "金币不满足进入条件, 请充值", "金幣不滿足進入條件, 請充值"},
    {"KEY_WenXin_ChongZhiBtn_Font", "充 值", "充 值"},
    {"KEY_WenXin_OtherHight_Level_Font", "您的金币太多, 去高倍场与热血高手战斗吧!",
     "您的金幣太多, 去高倍場與熱血高手戰鬥吧!"},
    {"KEY_WenXin_OtherHightBtn_Level_Font", "开 始", "開 始"},
    {"KEY_Room_Setting_Desc_Font", "专业  公平  公开  公正", "專業  公平  公開  公正"},
    {"KEY_Game_Desc_JinBi_Font", "金币", "金幣"},
    {"KEY_Game_Desc_JiFen_Font", "积分", "積分"},
    {"KEY_Game_Desc_BaseChip_Font", "底注:", "底注:"},
    {"KEY_Game_Desc_MinEnter_Font", "最低进入:", "最低進入:"},
    {"KEY_Game_Desc_MaxEnter_Font", "最大进入:", "最大進入:"},
    {"KEY_Game_Desc_JiFenJu_Font", "每局积分:", "每局積分:"},
    {"KEY_Game_Desc_OutCard_Font", "出牌思考时间:", "出牌思考時間:"},
    {"KEY_Game_Desc_TaiFei_Font", "台费:", "臺費:"},
    {"KEY_Game_Desc_XinShouChang_Font", "新手场", "新手場"},
    {"KEY_Game_Desc_PuTongChang_Font", "普通场", "普通場"},
    {"KEY_Game_Desc_GaoJiChang_Font", "高级场", "高級場"},
    {"KEY_Game_Desc_ZhuanJiaChang_Font", "专家场", "專家場"},
    {"KEY_ShouChong_Title_Font", "原价12元, 现只需6元", "原價12元, 現只需6元"},
    {"KEY_ShouChong_Title_Font2", "主人, 您已首充过了", "主人, 您已首充過了"},
    {"KEY_ShouChong_BuyCoin_Font", "30,000金币", "30,000金幣"},
    {"KEY_ShouChong_ZengCoin_Font", "30,000金币", "30,000金幣"},
    {"KEY_MainJuQing_JuQing_Font",
     "民国初年，一座热闹的小镇上，\n"
     "才貌双全的春姑娘忽然不见了踪影。\n"
     "原来她为了给父亲治病，\n"
     "曾向镇上的地主借了一笔钱。\n"
     "如今地主逼她做二姨太，\n"
     "春姑娘说什么也不肯答应。\n"
     "斗倒地主，她就愿意嫁给你，\n"
     "你可愿坐上牌桌，去救她出来？",
     "民國初年，一座熱鬧的小鎮上，\n"
     "才貌雙全的春姑娘忽然不見了蹤影。\n"
     "原來她為了給父親治病，\n"
     "曾向鎮上的地主借了一筆錢。\n"
     "如今地主逼她做二姨太，\n"
     "春姑娘說什麼也不肯答應。\n"
     "鬥倒地主，她就願意嫁給你，\n"
     "你可願坐上牌桌，去救她出來？"},
    {"KEY_MainJuQing_HaoPing_Font", "好评鼓励一下", "好評鼓勵一下"},
    {"KEY_ZhouNianQing_Title_Font", "致玩家的一封信", "致玩家的一封信"},
    {"KEY_ZhouNianQing_Content_Font",
     "      从第一版本上线AppStore，已走过\n"
     "%d周年，感谢一路有您，您的快乐是我们\n"
     "前进的动力，是您让我们一直坚持梦想，\n"
     "用心创造快乐！",
     "      從第一版本上線AppStore，已走過\n"
     "%d週年，感謝一路有您，您的快樂是我們\n"
     "前進的動力，是您讓我們一直堅持夢想，\n"
     "用心創造快樂！"},
    {"KEY_ZhouNianQing_Content_Font2",
     "      从第一版本上线AppStore，已走过\n"
     "%d周年，感谢一路有您，您的快乐是我们\n"
     "前进的动力，是您让我们一直坚持梦想，\n"
     "用心创造快乐！不断优化，给您最好的体验！",
     "      從第一版本上線AppStore，已走過\n"
     "%d週年，感謝一路有您，您的快樂是我們\n"
     "前進的動力，是您讓我們一直堅持夢想，\n"
     "用心創造快樂！不斷優化，給您最好的體驗！"},
    {"KEY_ZhouNianQing_LumoTeam_Font", "咪嗒斗地主团队", "咪嗒鬥地主團隊"},
    {"KEY_ZhouNianQing_Reward_Tip_Font", "可领取%d周年庆金币", "可領取%d週年慶金幣"},
    {"KEY_ZhouNianQing_Reward_Get_Font", "已领取%d周年庆金币", "已領取%d週年慶金幣"},
    {"KEY_ZhouNianQing_GetBtn_Font", "领 取", "領 取"},
    {"str_sumhall_luck_rule", "1.每天登录有%d次免费机会\n2.100%%中奖，天天大量免费筹码等你拿",
     "1.每天登入有%d次免費機會\n2.100%%中獎，天天大量免費籌碼等你拿"},
    {"str_sumhall_luck_tip1_1", "请抽奖!", "請抽獎!"},
    {"str_sumhall_luck_tip1_2", "恭喜!", "恭喜!"},
    {"str_sumhall_luck_tip1_3", "明天再来!", "明天再來!"},
    {"str_sumhall_luck_tip2", "%d 金币!", "%d 金幣!"},
    {"str_sumhall_luck_refused", "抽奖失败, 次数未扣除", "抽獎失敗, 次數未扣除"},
    {"str_game_playing_not_out", "请在游戏结束后退出房间", "請在遊戲結束後退出房間"},
    {"str_buyitem_get_tip", "正在获取商品信息...", "正在獲取商品信息..."},
    {"str_buyitem_not_done", "购买未完成, 没有扣款", "購買未完成, 沒有扣款"},
    {"str_buyitem_paid_away", "支付成功, 服务器恢复后金币自动到账", "支付成功, 服務器恢復後金幣自動到賬"},
    {"str_webpay_opened", "支付页面已在浏览器中打开, 请在那里完成支付", "支付頁面已在瀏覽器中打開, 請在那裡完成支付"},
    {"str_webpay_no_browser", "支付页面无法打开: 本机没有可用的浏览器", "支付頁面無法打開: 本機沒有可用的瀏覽器"},
    {"str_webpay_bad_page", "支付页面无法打开, 请稍后再试", "支付頁面無法打開, 請稍後再試"},
    {"str_subdialog_title", "确认退出", "確認退出"},
    {"str_quit_dialog_msg1", "确定要退出了吗?\n明天登录还可以领取更多奖励哦。",
     "確定要退出了嗎?\n明天登入還可以領取更多獎勵哦。"},
    {"str_quit_dialog_cancle", "我点错了", "我點錯了"},
    {"str_quit_dialog_confirm", "忍痛退出", "忍痛退出"},
    {"str_alert_dialog_cancle", "取消", "取消"},
    {"str_alert_dialog_ok", "确定", "確定"},
    {"str_change_user_header_success", "修改成功", "修改成功"},
    {"str_upload_success", "上传成功", "上傳成功"},
    {"str_time_out_not_ready", "超时不准备, 被踢出房间", "超時不準備, 被踢出房間"},
    {"str_net_have_problem", "网络无法连接, 请检查网络", "網絡無法連接, 請檢查網絡"},
    {"str_hand_lost_with_server", "连接已恢复, 但本局已经结束", "連接已恢復, 但本局已經結束"},
    {"str_left_table_offline", "网络无法连接, 已离开牌桌", "網絡無法連接, 已離開牌桌"},
    {"str_input_user_namt_tip", "请输入名字", "請輸入名字"},
    {"str_error_choice_select", "选择无效, 请重新选择!", "選擇無效, 請重新選擇!"},
    {"str_name_cant_empty", "名字不能为空", "名字不能為空"},
    {"str_phone_cant_empty", "手机号码不能为空", "手機號碼不能為空"},
    {"str_email_cant_empty", "邮箱不能为空", "郵箱不能為空"},
    {"str_address_cant_empty", "地址不能为空", "地址不能為空"},
    {"str_mobile_regist_success", "注册成功", "註冊成功"},
    {"str_mobile_regist_failed", "注册失败", "註冊失敗"},
    {"str_unknow_net_error", "网络错误", "網絡錯誤"},
    {"str_net_speed_slow", "网速不给力", "網速不太給力"},
    {"str_name_change_success", "名字修改成功, =^_^=", "名字修改成功, =^_^="},
    {"str_name_change_failed", "名字修改失败, - -!", "名字修改失敗, - -!"},
    {"str_login_other_place", "账号在异地登录, 当前账号下线", "賬號在異地登入, 當前賬號下線"},
    {"str_login_other_place_back", "账号已在异地登录, 请在大厅点头像, 切换账号后重新登录",
     "賬號已在異地登入, 請在大廳點頭像, 切換賬號後重新登入"},
    {"str_rechange_success", "充值成功", "充值成功"},
    {"str_rechange_failed", "充值失败", "充值失敗"},
    {"str_get_reward_success", "领奖成功", "領獎成功"},
    {"str_get_reward_failed", "领奖失败", "領獎失敗"},
    {"str_join_match_failed", "参赛失败", "參賽失敗"},
    {"str_quit_match_failed", "退赛失败", "退賽失敗"},
    {"str_notice_get_gift", "兑换成功, 请留意接收礼品!", "兌換成功, 請留意接收禮品!"},
    {"str_notice_get_gift_failed", "兑换失败, 积分未扣除", "兌換失敗, 積分未扣除"},
    {"str_match_game_room", "正在匹配房间...", "正在匹配房間..."},
    {"str_anim_loging_tip", "登录中", "登入中"},
    {"str_game_zhun_ru_font", "准入", "准入"},
    {"str_game_result_zongbeishu", "总倍数: ", "總倍數: "},
    {"str_game_result_zhadanbeishu", "炸弹倍数: ", "炸彈倍數: "},
    {"str_game_result_jiaofenbeishu", "叫分倍数: ", "叫分倍數: "},
    {"str_game_result_chuntianbeishu", "春天倍数: ", "春天倍數: "},
    {"str_game_result_nothing", "无", "無"},
    {"str_game_result_winlost", "输赢", "輸贏"},
    {"str_userinfo_game_id", "游戏ID:", "遊戲ID:"},
    {"str_userinfo_age", "年龄:", "年齡:"},
    {"str_userinfo_facebook", "FB:", "FB:"},
    {"str_userinfo_lineaccount", "Line:", "Line:"},
    {"str_userinfo_wechat", "微信:", "微信:"},
    {"str_userinfo_momo", "座右铭:", "座右銘:"},
    {"str_userinfo_level", "等级:", "等級:"},
    {"str_userinfo_zhanji", "战绩:", "戰績:"},
    {"str_userinfo_winratio", "胜率:", "勝率:"},
    {"str_userinfo_onlinetime", "游戏时长:", "遊戲時長:"},
    {"str_userinfo_max_beishu", "最大倍数:", "最大倍數:"},
    {"str_userinfo_max_win", "赢得最多:", "贏得最多:"},
    {"str_userinfo_empty_info", "这家伙很懒!", "這傢伙很懶!"},
    {"str_room_viewer_info", "观看者: %d人", "觀看者: %d人"},
    {"str_room_master_info_win_font", "胜", "勝"},
    {"str_room_master_info_lost_font", "负", "負"},
    {"KEY_RankingBoard_NotRanked_Font", "未上榜", "未上榜"},
    {"KEY_Login_Guest_Fallback_Tip", "[游客]  未能登录所选账号, 现在是游客账号",
     "[遊客]  未能登入所選賬號, 現在是遊客賬號"},
};

// Turns a simplified picture name into its traditional twin by text alone, without asking whether
// such a picture exists. Two rules are tried in order: a name in the "#ZH/" pack changes its pack
// and keeps its file name, while another name keeps its place and changes its ending. The
// parameter is taken by value because it is edited in place.
std::string TraditionalPicture(std::string name) {
    constexpr std::string_view kSimplifiedPack = "#ZH/";
    // Returns at once, so these names get no "_f" as well: "#ZH/HallFont.png" becomes
    // "#ZW/HallFont.png". Only the start of the name is tested, with the '#' included.
    if (name.starts_with(kSimplifiedPack)) return name.replace(0, kSimplifiedPack.size(), "#ZW/");
    // The longer ending has to be tested first, because a name in "_j.png" also ends in ".png".
    // With the short ending alone, "icon_gaoji_j.png" would become "icon_gaoji_j_f.png" instead of
    // "icon_gaoji_f.png". The view points at a literal, so editing `name` afterwards does not
    // disturb it.
    const std::string_view ending = name.ends_with("_j.png") ? "_j.png" : ".png";
    // Cuts off the chosen ending and puts "_f.png" there. For "#HallTop/icon_title.png", 23
    // characters long, the cut is at 19 and the result is "#HallTop/icon_title_f.png". The last
    // four characters go unread when "_j.png" did not match, so the name must really end in
    // ".png".
    return name.replace(name.size() - ending.size(), ending.size(), "_f.png");
}

}  // namespace

// Both scripts run through the same assignments, and only the value chosen differs; that is what
// keeps the keys of the two tables equal. A new entry should therefore go through `add` or
// `addPicture`, not through a branch on the script.
StringTable BuildStringTable(Script script) {
    const bool simplified = script == Script::kSimplified;
    StringTable table;
    // Copies the chosen characters into the table, so the entry and the strings that it points to
    // need to last only for the call. A key that is already there is overwritten without notice.
    const auto add = [&](const Entry& entry) { table[entry.key] = simplified ? entry.simplified : entry.traditional; };
    // Takes the simplified name and derives the other only when it is wanted. The arguments are
    // strings and not a `Picture`, because the level entries put their keys and names together at
    // run time.
    const auto addPicture = [&](const std::string& key, const std::string& name) {
        table[key] = simplified ? name : TraditionalPicture(name);
    };

    // The arrays are expected to have no key in common. If two did, the later assignment would
    // win, in the order of these loops, with the level titles and the operator's title after them.
    for (const Entry& text : kTexts) add(text);
    for (const Entry& picture : kIrregularPictures) add(picture);
    for (const Picture& picture : kPictures) addPicture(picture.key, picture.simplified);
    int level = 0;
    // The level is the position in `kLevelTitles` plus one, as the counter is raised before use.
    // The first title gives "Key_Landlord_LevelFont_1" with
    // "#LevelIconFont/front_baoshengong.png", in traditional
    // "#LevelIconFont/front_baoshengong_f.png", and the last gives level 23 with "huangdi".
    // Inserting or reordering titles would renumber the levels behind them. The copy into a
    // `std::string` is what lets the literals be joined with +.
    for (const std::string title : kLevelTitles) {
        addPicture("Key_Landlord_LevelFont_" + std::to_string(++level), "#LevelIconFont/front_" + title + ".png");
    }
    const OperatorValues& values = GetOperatorValues();
    // This title depends on the operator, so it cannot stand in the constant `kTexts`. The
    // temporary entry only borrows the characters of `values`, which is enough because `add`
    // copies them before the statement ends.
    add({"str_texas_game_name_title", values.siblingTitleSimplified.c_str(), values.siblingTitleTraditional.c_str()});
    return table;
}
