/*
 * Lists the skill books a pet can learn and has the pet study the one that is tapped.
 * updateViewWithData gathers the books, adds the first rows at once and leaves the rest to a timer
 * that adds one a frame when the pop-up has finished growing. nextBook_ carries the progress
 * between those two stages. A tap on a row's button goes to learn, which posts the slot and
 * removes the pop-up on success. The guide points at the first row's button, or uses another guide
 * when there are no books.
 */
#include "screens/common/JiNengXueXiTanBan.h"

#include "core/script/Tavin2d.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/Resources.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "game/pets/PetModel.h"
#include "game/player/items/ItemManager.h"
#include "game/skills/SkillBookModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/GridListView.h"
#include "screens/common/JiNengXueXiTanBanItem.h"

namespace Quillmoor {
namespace {

constexpr int kRowsAtOnce = 9;
constexpr const char* kLoader = "loadRows";
constexpr const char* kNoBookGuide = "2504";
constexpr const char* kLearnGuide = "1006";

constexpr float kSwollen = 1.1F;
constexpr double kGrowSeconds = 0.2;
constexpr double kSettleSeconds = 0.08;
/// By then the pop-up stands still.
constexpr double kPopUpSeconds = 0.3;

// A null pet can learn nothing, so it gives an empty list.
RetainedVector<SkillBookModel> booksFor(const PetModel* pet) {
    RetainedVector<SkillBookModel> books;
    for (const ItemModel* item : ItemManager::getInstance()->getItemsByType(ItemType::SkillBook)) {
        auto* book = dynamic_cast<SkillBookModel*>(item->itemTemplate());
        if (pet && pet->canLearnSkillBook(book)) books.emplace_back(book);
    }
    return books;
}

}  // namespace

void JiNengXueXiTanBan::set_buttonGuanBi(Button* buttonGuanBi) {
    buttonGuanBi_ = buttonGuanBi;
}

void JiNengXueXiTanBan::set_gridViewLieBiao(GridListView* gridViewLieBiao) {
    gridViewLieBiao_ = gridViewLieBiao;
}

void JiNengXueXiTanBan::set_pet(PetModel* pet) {
    pet_ = pet;
}

bool JiNengXueXiTanBan::init() {
    if (!initWithJson(findResource(ResourceKind::Layout, "JiNeng_XueXiTanBan.json"))) return false;
    setType(Backing::DialogBackground);
    return true;
}

void JiNengXueXiTanBan::initComponents() {
    gridViewLieBiao_ = GridListView::create();
    gridViewLieBiao_->initWithScrollView(child<ScrollView>("ScrollView_List"));
    gridViewLieBiao_->setCountEachRow(2);
    imageBackGound_ = child<ImageView>("Image_1");
    if (DeviceManager::getInstance()->isNarrowScreen()) {
        moveBy({-65, 0});
        child("Image_12")->moveBy({0, -30});
    }

    // Weak, so a tap or callback that comes after the pop-up is gone does nothing.
    const auto onClose = [popup = Weak{this}] {
        if (popup) popup->close();
    };
    setCloseCallBack(onClose);
    buttonGuanBi_ = root()->find<Button>("Button_GuanBi");
    if (buttonGuanBi_) buttonGuanBi_->onTap(onClose);
    popPlaneEffect(imageBackGound_, 1);
}

void JiNengXueXiTanBan::popPlaneEffect(Node* image, float scale) {
    playSound(Sound::kPopUp);
    // From nothing to 1.1 times the scale in 0.2 s, then back to the scale in 0.08 s: 0.28 s in
    // all, just within kPopUpSeconds.
    image->setScale(0);
    image->runAction(
        Actions::sequence({Actions::scaleTo(kGrowSeconds, kSwollen * scale), Actions::scaleTo(kSettleSeconds, scale)}));
}

void JiNengXueXiTanBan::close() {
    playSound(Sound::kPopUp);
    Action* shrink = Actions::sequence({Actions::scaleTo(kSettleSeconds, kSwollen), Actions::scaleTo(kGrowSeconds, 0)});
    // The image shrinks while the action runs on the pop-up itself, so the removal waits for the
    // shrinking to end.
    runAction(Actions::sequence({Actions::targeted(imageBackGound_, shrink), Actions::removeSelf()}));
}

void JiNengXueXiTanBan::updateViewWithData(std::string factionId, PetModel* pet, int slot) {
    factionId_ = std::move(factionId);
    pet_ = pet;
    slot_ = slot;
    books_ = booksFor(pet);
    // One key serves both the wait and the timer that follows it, so this ends an earlier fill at
    // either stage before it can add rows to the new list.
    unschedule(kLoader);
    gridViewLieBiao_->removeAllItems();

    if (books_.empty()) {
        const auto guide = [this] { GuideHelper::getInstance()->setGuide(nullptr, kNoBookGuide, this, 0); };
        ObserverManager::addObserver(GuideManager::messageKey(), this, guide);
        guide();
    }
    // 12 books give rows 0 to 8 now and 3 more by timer. No books give a last index of -1, so the
    // loop adds nothing and no timer starts.
    LoadItem(0, std::min(static_cast<int>(books_.size()), kRowsAtOnce) - 1);
    if (nextBook_ < std::ssize(books_)) {
        scheduleOnce(kLoader, kPopUpSeconds, [this] { schedule(kLoader, 0, [this](float) { frameLoadItem(); }); });
    }
}

void JiNengXueXiTanBan::LoadItem(int first, int last) {
    // The member itself is the counter and ends one past `last`. It advances even when a row can't
    // be created, so such a row does not stall the fill.
    for (nextBook_ = first; nextBook_ <= last; ++nextBook_) addRow(books_[nextBook_]);
}

void JiNengXueXiTanBan::frameLoadItem() {
    // Both arguments are copied, so `last` stays put while the loop moves nextBook_ on, and
    // exactly one book is handled.
    LoadItem(nextBook_, nextBook_);
    if (nextBook_ == std::ssize(books_)) unschedule(kLoader);
}

void JiNengXueXiTanBan::addRow(SkillBookModel* book) {
    auto* row = JiNengXueXiTanBanItem::create();
    if (!row) return;
    row->setUserData(book);
    row->updateViewWithData(book);
    row->buttonXueXi()->onTap([popup = Weak{this}, bookId = book->id()] {
        if (popup) popup->learn(bookId);
    });
    // The first row gives the grid its cell size. This has to come before the push below, which
    // lays the grid out at once.
    if (gridViewLieBiao_->getItemCount() == 0) {
        gridViewLieBiao_->setItemModel(row);
        guideToFirstRow(row->buttonXueXi());
    }
    gridViewLieBiao_->pushBackCustomItem(row);
}

void JiNengXueXiTanBan::guideToFirstRow(Node* button) {
    // The wait lets the pop-up reach its final size before the guide points at the button. The
    // same steps run again on each guide message.
    const auto guideSoon = [this, button = Weak{button}] {
        scheduleOnce("guide", kPopUpSeconds,
                     [this, button] { GuideHelper::getInstance()->setGuide(button, kLearnGuide, this, 0); });
    };
    ObserverManager::addObserver(GuideManager::messageKey(), this, guideSoon);
    guideSoon();
}

void JiNengXueXiTanBan::learn(const std::string& bookId) {
    playSound(Sound::kButton);
    if (!pet_) return;
    // A null pet in the answer means failure: the message is shown and the pop-up stays open. The
    // slot is copied because the answer may find the pop-up gone, and the news is still posted
    // then.
    pet_->studySkill(bookId, slot_, [popup = Weak{this}, slot = slot_](PetModel* pet, int, const std::string& message) {
        if (!pet) return Utils::Tavin2d::showMessage(message);
        playSound(Sound::kSkillLearned);
        ObserverManager::postMessage(kSkillLearned, std::to_string(slot));
        if (popup) popup->removeFromParent();
    });
}

}  // namespace Quillmoor
