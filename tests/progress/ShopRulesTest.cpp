/*
 * Checks what buying and selecting in the shop do to a save: the notice returned, the coins and
 * props left, the cannon in use and the button each row offers. Where the balance matters, a test
 * sets it with hold, then calls the shop functions and reads the result from the save. The
 * functions change that save directly, so successive calls in a test build on each other.
 */
#include "progress/save/SaveGame.h"
#include "progress/ShopRules.h"
#include "tests/progress/SaveTestFiles.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

class ShopRulesTest : public SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        v2 = std::make_unique<SaveGame>();
        save = v2.get();
    }
    // Both values go through the setters, which keep the mirror in step, so a later mismatch can
    // only come from the test itself.
    void hold(int coins, int props) {
        save->SetCoins(coins);
        save->SetProps(props);
    }
    static void expectNotice(const ShopNotice& shown, const ShopNotice& expected) {
        EXPECT_EQ(std::string(shown.text), expected.text);
        EXPECT_EQ(std::string(shown.title), expected.title);
    }
    ShopRowButtons row(int cannon) { return ShopRowState(*save, cannon); }

    // The flags stand for buy, select and deselect, in that order, and each of these states sets
    // exactly one.
    static constexpr ShopRowButtons kBuy{true, false, false};
    static constexpr ShopRowButtons kSelect{false, true, false};
    static constexpr ShopRowButtons kDeselect{false, false, true};

    std::unique_ptr<SaveGame> v2;
    SaveGame* save = nullptr;
};

TEST_F(ShopRulesTest, PropPurchaseAtTheExactPriceFillsTheLastPlace) {
    // A prop costs 20000 and the limit is 9, so this purchase just meets both conditions; a
    // comparison off by one in either would refuse it.
    hold(20000, 8);
    expectNotice(ShopBuyProp(*save), kShopBought);
    EXPECT_EQ(save->GetCoins(), 0);
    EXPECT_EQ(save->GetProps(), 9);
    expectNotice(ShopBuyProp(*save), kShopNotEnoughCoins);
    EXPECT_EQ(save->GetProps(), 9);
}

TEST_F(ShopRulesTest, PropPurchaseAnswers) {
    struct Case {
        int coins, props;
        ShopNotice notice;
        int coinsAfter, propsAfter;
    };
    // The first row could pay for five props, so only the limit can refuse it. The last row pays
    // once: 45000 - 20000 = 25000.
    const Case cases[] = {
        {100000, 9, kShopOverLimit, 100000, 9},
        {19999, 9, kShopNotEnoughCoins, 19999, 9},  // the coins are told first
        {19999, 1, kShopNotEnoughCoins, 19999, 1},
        {45000, 1, kShopBought, 25000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.props) + " props");
        hold(c.coins, c.props);
        expectNotice(ShopBuyProp(*save), c.notice);
        EXPECT_EQ(save->GetCoins(), c.coinsAfter);
        EXPECT_EQ(save->GetProps(), c.propsAfter);
    }
}

TEST_F(ShopRulesTest, CannonPurchaseAtTheExactPriceSelectsIt) {
    hold(50000, 1);
    EXPECT_EQ(row(1), kBuy);
    expectNotice(ShopBuyCannon(*save), kShopBought);
    EXPECT_EQ(save->GetCoins(), 0);
    EXPECT_TRUE(save->OwnsCannon(1));
    EXPECT_EQ(save->GetCannon(), 1);
    // Buying also selects the cannon, so its row goes from buy to deselect without a call to
    // ShopSelectCannon.
    EXPECT_EQ(row(1), kDeselect);
    EXPECT_EQ(row(2), kSelect);
    EXPECT_EQ(row(3), kSelect);
}

TEST_F(ShopRulesTest, CannonPurchaseWithoutEnoughCoinsOrAlreadyOwned) {
    hold(49999, 1);
    expectNotice(ShopBuyCannon(*save), kShopNotEnoughCoins);
    EXPECT_FALSE(save->OwnsCannon(1));
    EXPECT_EQ(save->GetCoins(), 49999);

    hold(120000, 1);
    // This purchase leaves 120000 - 50000 = 70000. That would cover the price again, yet the
    // second attempt gets the notice about coins, because an owned cannon is refused with the same
    // answer.
    ShopBuyCannon(*save);
    expectNotice(ShopBuyCannon(*save), kShopNotEnoughCoins);
    EXPECT_EQ(save->GetCoins(), 70000) << "an owned cannon is not paid for twice";
}

TEST_F(ShopRulesTest, SelectAndDeselectRows) {
    hold(50000, 1);
    ShopBuyCannon(*save);
    ShopSelectCannon(*save, 3);
    EXPECT_EQ(save->GetCannon(), 3);
    EXPECT_EQ(row(1), kSelect);
    EXPECT_EQ(row(2), kSelect);
    EXPECT_EQ(row(3), kDeselect);

    // Deselecting falls back to cannon 0, so none of the rows 1 to 3 is in use and all offer
    // select.
    ShopDeselectCannon(*save);
    EXPECT_EQ(save->GetCannon(), 0);
    for (int cannon = 1; cannon <= 3; ++cannon) EXPECT_EQ(row(cannon), kSelect);
}

TEST_F(ShopRulesTest, SelectingACannonThatIsNotOwnedChangesNothing) {
    // A fresh save owns cannon 2 but not cannon 1, so the first call takes effect and the second
    // is ignored.
    ShopSelectCannon(*save, 2);
    ShopSelectCannon(*save, 1);
    EXPECT_EQ(save->GetCannon(), 2);
    EXPECT_EQ(row(1), kBuy);
    EXPECT_EQ(row(2), kDeselect);
}

TEST_F(ShopRulesTest, TamperedPropCountDoesNotGiveTheCoinsBack) {
    hold(100000, 3);
    // A memory editor changes the prop count without its mirror (record offset 8 in the object).
    unsigned char* bytes = reinterpret_cast<unsigned char*>(v2.get()) + save_layout::kV2Record + save_layout::kV1Props;
    // The write bypasses SetProps: on a little-endian machine the count drops from 3 to 0 while
    // the mirror keeps 3. The purchase then meets the mismatch and the save returns to its
    // defaults of 0 coins and 1 prop, which cannot pay the price.
    bytes[0] = 0;
    expectNotice(ShopBuyProp(*save), kShopNotEnoughCoins);
    EXPECT_EQ(save->GetCoins(), 0) << "the reset stands; coins neither restored nor negative";
    EXPECT_EQ(save->GetProps(), 1);
    // The reset brings values and mirror back into agreement, so the mismatch is not reported
    // again.
    EXPECT_FALSE(v2->IsTampered());
}

}  // namespace
