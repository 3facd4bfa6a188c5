// The points exchange and the purchases. Nothing is ever charged: every report of a known product is believed.
#include <algorithm>

#include "base/Clock.h"
#include "standin/Json.h"
#include "standin/Server.h"

namespace standin {
namespace {

// Trades points for goods and turns purchase reports into coins. An exchange or a delivery changes
// the account in memory and adds a record to m_unsaved; Persist commits both in one change, so
// they are kept or undone together. Purchase reports end in Deliver, which looks the product up,
// chooses the bonus, adds the coins and tells the player's hall connection. A web purchase first
// gets a payment path of its own, under which m_webOrders remembers the buyer and the product.
std::string ProductIdIn(kfBnetPacket& body) {
    std::string productId;
    ReadMember(ParseObject(body.ReadString()), "pid", productId);
    return productId;
}

}  // namespace

void Server::OnExchangeList(const Call& call) {
    Message message(Reply::kExchangeList);
    message.Int(std::ssize(m_lobby.goods));
    for (const auto& [id, cost, item] : m_lobby.goods) {
        message.Int(id).Byte(0).Int(cost).Int(item.kind).Int(item.amount).Byte(0).Int(0);
        message.Text(item.name.ToJson()).Text(PictureUrl(item.picture)).Text("");
    }
    Answer(call, message);
}

void Server::OnExchangeItem(const Call& call) {
    Account& account = *call.account;
    call.body.ReadByte();
    const auto good = std::ranges::find(m_lobby.goods, call.body.ReadInt(), &Good::id);
    if (good == m_lobby.goods.end() || account.points < good->cost) {
        return Answer(call, Message(Reply::kExchangeItem).Byte(kFailure));
    }
    account.points -= good->cost;
    // Goods other than coins cost their points all the same, and are recorded with 0 coins. With
    // 450 points, a good that costs 300 leaves 150.
    const int coins = good->item.kind == Item::kCoins ? good->item.amount : 0;
    account.AddCoins(coins);
    m_unsaved.exchanges.push_back({account.id, good->id, good->cost, coins, base::WallSeconds()});
    Answer(call, Message(Reply::kExchangeItem).Byte(kSuccess).Int(account.points).Int(account.coins));
}

Message Server::PurchaseBonuses() const {
    Message message(Reply::kPurchaseBonuses);
    message.Int(m_lobby.firstRechargeBonus).Short(std::ssize(m_lobby.products));
    for (const auto& [productId, product] : m_lobby.products) message.Text(productId).Int(product.bonus);
    return message.Byte(1).Byte(1).Text(m_lobby.bonusNotice.simplified).Text(m_lobby.bonusNotice.traditional);
}

void Server::OnPurchaseReport(const Call& call) {
    Deliver(*call.account, ProductIdIn(call.body), Reply::kRecharge);
}

/// These older requests name no product.
void Server::OnUnverifiablePurchase(const Call& call) {
    Deliver(*call.account, "", Reply::kRecharge);
}

void Server::OnWebPayUrl(const Call& call) {
    const Json::Value request = ParseObject(call.body.ReadString());
    std::string productId;
    ReadMember(request, "pid", productId);
    // Checked before the counter moves, so that an unknown product uses up no number and leaves no
    // order behind.
    if (!m_lobby.products.contains(productId)) {
        return Answer(call, Message(Reply::kWebPayUrl).Int(kFailure).Text("没有这件商品").Text(""));
    }
    // The page speaks the language that the request names.
    int language = 0;
    ReadMember(request, "language", language);
    const std::string path = std::string(kPaymentPath) + std::to_string(++m_lastSerial);
    // NoteOrder must see the map before the order is in it: it then notes that there was none, and
    // TakeBack erases the path if the change is not kept.
    NoteOrder(path);
    m_webOrders[path] = {call.account->id, productId};
    Answer(call,
           Message(Reply::kWebPayUrl).Int(kSuccess).Text("").Text(Url(path) + "?language=" + std::to_string(language)));
}

void Server::Deliver(Account& account, const std::string& productId, Reply result) {
    const auto found = m_lobby.products.find(productId);
    if (found == m_lobby.products.end()) {
        return TellHall(account, Message(result).Int(kFailure).Text("没有这件商品").Int(account.coins));
    }
    const bool firstRecharge = !account.firstRechargeTaken && productId == m_lobby.firstRechargeProduct;
    // The first recharge bonus replaces the product's own and is not added to it. For 1000 coins
    // with a bonus of 100 and a first bonus of 500, the first purchase gives 1500 and later ones
    // 1100.
    const int coins = found->second.coins + (firstRecharge ? m_lobby.firstRechargeBonus : found->second.bonus);
    account.AddCoins(coins);
    m_unsaved.purchases.push_back({account.id, productId, coins, base::WallSeconds()});
    TellHall(account, Message(result).Int(kSuccess).Text("充值成功").Int(account.coins));
    // Buying another product leaves the first recharge offer open, since only the offered product
    // sets the flag.
    if (!firstRecharge) return;
    account.firstRechargeTaken = true;
    TellHall(account, Message(Reply::kFirstRecharge).Byte(true));
}

}  // namespace standin
