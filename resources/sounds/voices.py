"""What the players say, in a man's and a woman's voice. Lines are in pinyin, which leaves no reading to chance."""

from kit import voice

MAN = {"variant": "m3", "pitch": 48, "speed": 165}
WOMAN = {"variant": "f3", "pitch": 62, "speed": 165}

# By face value, from the ace.
FACES = ("jian1", "er4", "san1", "si4", "wu3", "liu4", "qi1", "ba1", "jiu3", "shi2", "gou1", "quan1", "kei4")
JOKERS = ("xiao3 wang2", "da4 wang2")

LINES = {
    **{str(101 + i): face for i, face in enumerate(FACES + JOKERS)},
    **{f"dui{101 + i}": f"dui4 {face}" for i, face in enumerate(FACES)},
    "notorder": "bu2 jiao4",
    "score1": "yi4 fen1",
    "score2": "liang3 fen1",
    "score3": "san1 fen1",
    "calllord": "jiao4 di4 zhu3",
    "Rob1": "qiang3 di4 zhu3",
    "Rob2": "wo2 qiang3",
    "Rob3": "wo3 lai2 dang1 di4 zhu3",
    "NoRob": "bu4 qiang3",
    "sange": "san1 ge4",
    "shunzi": "shun4 zi5",
    "liandui": "lian2 dui4",
    "feiji": "fei1 ji1",
    "sandaiyi": "san1 dai4 yi1",
    "sandaiyidui": "san1 dai4 yi2 dui4",
    "sidaier": "si4 dai4 er4",
    "sidailiangdui": "si4 dai4 liang3 dui4",
    "zhadan": "zha4 dan4",
    "wangzha": "wang2 zha4",
    "dani1": "da4 ni3",
    "dani2": "guan3 shang4",
    "dani3": "ya1 si3",
    "buyao1": "bu2 yao4",
    "buyao2": "guo4",
    "buyao3": "yao4 bu4 qi3",
    "buyao4": "bu4 chu1",
    "baojing1": "wo3 jiu4 sheng4 yi4 zhang1 pai2 le5",
    "baojing2": "wo3 jiu4 sheng4 liang3 zhang1 pai2 le5",
}

CHAT = {
    1000: "chao3 shen2 me5 chao3, zhuan1 xin1 wan2 you2 xi4 ba5",
    1001: "bu2 yao4 zou3, jue2 zhan4 dao4 tian1 liang4",
    1002: "da4 jia1 hao3, hen3 gao1 xing4 jian4 dao4 ge4 wei4",
    1004: "he2 ni3 he2 zuo4 zhen1 shi4 tai4 yu2 kuai4 le5",
    1005: "kuai4 dian3 ba5, deng3 de5 wo3 hua1 er5 dou1 xie4 le5",
    1006: "ni3 de5 pai2 da3 de5 tai4 hao3 le5",
    1007: "ni3 shi4 mei4 mei5 hai2 shi4 ge1 ge5",
    1009: "xia4 ci4 zai4 wan2 ba5, wo3 yao4 zou3 le5",
    1010: "zai4 jian4 le5, wo3 hui4 xiang3 nian4 da4 jia1 de5",
    1011: "you4 duan4 xian4 le5, wang3 luo4 zen3 me5 zhe4 me5 cha4 a5",
}

for name, line in LINES.items():
    voice(f"man/{name}.ogg", line, **MAN)
    voice(f"woman/w{name}.ogg", line, **WOMAN)

for code, line in CHAT.items():
    voice(f"chat/{code}.ogg", line, **WOMAN)
