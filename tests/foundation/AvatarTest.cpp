#include "engine/TextureCache.h"
#include "foundation/CirSprite.h"
#include "foundation/FoundationTest.h"
#include "foundation/OnlineImageSprite.h"
#include "foundation/UserData.h"
#include "support/http/LoopbackHttpServer.h"

using namespace engine;
using support::FinishHttpRequests;

class Avatar : public FoundationTest {
protected:
    static constexpr Color4 kPlaceholder{90, 90, 90, 255};
    static constexpr Color4 kBuiltIn = color::kGreen;
    static constexpr Color4 kDownloaded = color::kRed;

    void SetUp() override {
        FoundationTest::SetUp();
        FileUtils::createDirectory(pathOf("ZZHeader"));
        // The round mask is 200 wide. Of the built-in heads only number 6 exists here, which is
        // what the fallback test relies on.
        writePicture("ZZHeader/circle.png", Disc(200, color::kBlack));
        writePicture("ZZHeader/touxiang_6.png", Image(50, 50, kBuiltIn));
        writePicture(kDefaultHeadPicture, Image(60, 60, kPlaceholder));
        writePicture("served.png", Image(400, 400, kDownloaded));
        // The served bytes are those of the 400 x 400 file, so a test can also write them into the
        // cache itself.
        m_picture = FileUtils::getInstance()->getStringFromFile("served.png");
        m_server.serve("/heads/7.png", m_picture);
        m_url = m_server.url("/heads/7.png");
        m_user.SetHeadUrl(m_url);
    }

    CCirSprite* AddAvatar() const { return CreateUserHeader(m_user, {100, 100}, {100, 100}, scene()); }
    OnlineImageSprite* AddOnline(const std::string& url) const {
        return add(OnlineImageSprite::create(kDefaultHeadPicture, url));
    }
    // The picture is a named child of the avatar, and its unscaled width tells the source: 60 the
    // placeholder, 50 the built-in head, 400 the download.
    static float PictureWidth(const CCirSprite* avatar) {
        return avatar->getChildByName("TextureSprite")->getContentSize().width;
    }
    // A folder at that path does not count as a cached file; the test of failed writes depends on
    // this.
    static bool IsCached(const std::string& url) {
        return FileUtils::getInstance()->isFileExist(OnlineImageSprite::getImagePath(url));
    }

    support::LoopbackHttpServer m_server;
    std::string m_picture;
    std::string m_url;
    CUserData m_user;
};

TEST_F(Avatar, ShowsThePlaceholderThenTheDownloadRoundAndFetchesItOnce) {
    OpenWindow();
    // A blue ground shows through wherever the mask cuts the picture away.
    add(ColorLayer::create(color::kBlue));
    AddAvatar();
    EXPECT_EQ(pixel(director().capture(), 100, 100), kPlaceholder);

    ASSERT_TRUE(FinishHttpRequests());
    const Image frame = director().capture();
    EXPECT_EQ(pixel(frame, 100, 100), kDownloaded);
    // The avatar is 100 wide around (100, 100), so 46 to the right is still on the disc. The point
    // (142, 142) is about 59 from the centre: within the square but off the disc.
    EXPECT_EQ(pixel(frame, 146, 100), kDownloaded);
    EXPECT_EQ(pixel(frame, 142, 142), Color4(color::kBlue));
    EXPECT_EQ(pixel(frame, 154, 100), Color4(color::kBlue));

    EXPECT_EQ(PictureWidth(AddAvatar()), 400);
    // The second avatar gets the picture without waiting. With the textures cleared, the third has
    // to take it from the file, and the server still counts one request.
    textureCache().clear();
    EXPECT_EQ(PictureWidth(AddAvatar()), 400);
    ASSERT_TRUE(FinishHttpRequests());
    EXPECT_EQ(m_server.requests().size(), 1U);
}

TEST_F(Avatar, MayGoOrChangeItsPictureDuringTheDownload) {
    // The first avatar leaves the scene while its request is pending, so the finished download
    // must not reach for it.
    AddAvatar()->removeFromParent();
    CCirSprite* changed = AddAvatar();
    // A picture set by hand wins over the download that arrives later, though that download is
    // still cached.
    changed->SetSprite(Sprite::create("ZZHeader/touxiang_6.png"));
    step();
    ASSERT_TRUE(FinishHttpRequests());
    step();
    EXPECT_TRUE(IsCached(m_url));
    EXPECT_EQ(PictureWidth(changed), 50);
}

TEST_F(Avatar, FallsBackOnTheLastBuiltInHead) {
    // There is no head 9 in the folder, so head 6 with its width of 50 is shown.
    m_user.setHeaderID(9);
    EXPECT_EQ(PictureWidth(AddAvatar()), 50);

    m_user.setHeaderID(0);
    // A local file that is missing falls back in the same way; one that exists is shown.
    m_user.SetLocalHeader(pathOf("gone.png"));
    EXPECT_EQ(PictureWidth(AddAvatar()), 50);
    m_user.SetLocalHeader(pathOf("served.png"));
    EXPECT_EQ(PictureWidth(AddAvatar()), 400);
    // The user still has a head URL, yet a built-in or local head starts no request.
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0U);
}

TEST_F(Avatar, StandsInThePlaceholdersPlaceAsWideAsItsBoundingBox) {
    struct Case {
        float scaleX;
        float scaleY;
        float rotation;
        float width;
    };
    // The mask is 200 wide; the placeholder 100 by 50.
    for (const Case& c : {Case{1, 1, 0, 100}, Case{0.5F, 0.5F, 0, 50}, Case{0.8F, 0.4F, 0, 80}, Case{1, 1, 90, 50}}) {
        Node* row = add(Node::create());
        Node* placeholder = Node::create();
        placeholder->setContentSize({100, 50});
        placeholder->setPosition({30, 40});
        placeholder->setScaleX(c.scaleX);
        placeholder->setScaleY(c.scaleY);
        placeholder->setRotation(c.rotation);
        row->addChild(placeholder);

        // The 6 picks the built-in head, so the URL is not fetched, and the 7 becomes the z-order.
        // The avatar joins the placeholder's parent, and the placeholder is hidden but not
        // removed.
        const CCirSprite* avatar = PlaceUserHeader(placeholder, m_url, 6, 7);
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->getParent(), row);
        EXPECT_EQ(avatar->getPosition(), Vec2(30, 40));
        // The avatar's own size is not the visible one, so the scale has to be multiplied in.
        EXPECT_NEAR(avatar->getScale() * avatar->getContentSize().width, c.width, 0.01F)
            << c.scaleX << " " << c.rotation;
        EXPECT_EQ(avatar->getLocalZOrder(), 7);
        EXPECT_EQ(PictureWidth(avatar), 50);
        EXPECT_FALSE(placeholder->isVisible());
    }
    EXPECT_EQ(PlaceUserHeader(nullptr, m_url, 6, 7), nullptr);
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0U);
}

using OnlineImage = Avatar;

TEST_F(OnlineImage, KeepsAFixedSizeAndFetchesAgainOnlyAfterDeletion) {
    OnlineImageSprite* sprite = AddOnline(m_url);
    // The fixed size must survive the arrival of a texture of 400 x 400.
    sprite->SetSrcContentSize({32, 32});
    ASSERT_TRUE(FinishHttpRequests());
    EXPECT_EQ(sprite->getTexture()->getSize(), Size(400, 400));
    EXPECT_EQ(sprite->getContentSize(), Size(32, 32));

    // Afterwards a new sprite starts from the default again, which shows that no copy in memory
    // stands in for the deleted file.
    OnlineImageSprite::DeleteImage(m_url);
    EXPECT_EQ(AddOnline(m_url)->getContentSize(), Size(60, 60));
    ASSERT_TRUE(FinishHttpRequests());
    EXPECT_TRUE(IsCached(m_url));
    OnlineImageSprite::DeleteCache();
    // is_empty throws on a missing path, so the folder itself has to remain.
    EXPECT_TRUE(std::filesystem::is_empty(pathOf("data/OnlineImage")));
}

TEST_F(OnlineImage, ReplacesADamagedCacheFile) {
    // The cache names a file after the last part of its URL, here 7.png.
    writeFile("data/OnlineImage/7.png", "not a picture");
    const OnlineImageSprite* sprite = AddOnline(m_url);
    EXPECT_EQ(sprite->getContentSize(), Size(60, 60));
    ASSERT_TRUE(FinishHttpRequests());
    EXPECT_EQ(sprite->getContentSize(), Size(400, 400));
}

TEST_F(OnlineImage, AFailedDownloadOrWriteKeepsTheDefaultAndCallsNobody) {
    m_server.serveReply("/cut.png", {.body = m_picture, .cutShort = true});
    // A folder where the cache file belongs makes the write fail although the download succeeds.
    FileUtils::createDirectory(OnlineImageSprite::getImagePath(m_url));
    for (const std::string& url : {m_server.url("/absent.png"), m_server.url("/cut.png"), m_url}) {
        OnlineImageSprite* sprite = AddOnline(url);
        // The callback is for success; a single call on any of the three failures fails the test.
        sprite->SetCallBack([&](Sprite*) { ADD_FAILURE() << url; });
        ASSERT_TRUE(FinishHttpRequests());
        EXPECT_EQ(sprite->getContentSize(), Size(60, 60));
        EXPECT_FALSE(IsCached(url));
    }
}

TEST_F(OnlineImage, AUrlThatNamesNoPlainFileIsNeverFetchedOrDeleted) {
    using namespace std::string_literals;
    writeFile("data/OnlineImage/7.png", m_picture);
    for (const std::string& url :
         {"a/b.c"s, m_server.url("/"), m_server.url("/."), m_server.url("/.."), m_url + "\0x"s}) {
        OnlineImageSprite::DeleteImage(url);
        EXPECT_EQ(AddOnline(url)->getImageName(), kDefaultHeadPicture);
    }
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0U);
    // The valid file from the start must outlive all those deletions.
    EXPECT_TRUE(IsCached(m_url));
}

TEST(ReplaceAll, SearchesAgainOrGoesOn) {
    std::string again = "1222";
    std::string onward = again;
    // Starting over after each replacement gives 1222, 2122, 2212, 2221. The other function goes
    // on behind the replaced part and stops at 2122.
    EXPECT_EQ(OnlineImageSprite::replace_all(again, "12", "21"), "2221");
    EXPECT_EQ(OnlineImageSprite::replace_all_distinct(onward, "12", "21"), "2122");
    // The first call changed its argument in place, so this one starts from "2221". The
    // replacement contains what is sought, so searching again without end has to be avoided.
    EXPECT_EQ(OnlineImageSprite::replace_all(again, "1", "11"), "22211");
}
