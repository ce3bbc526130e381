#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIScene.h"
#include "game/battle/lineups/EmbattleModel.h"
#include "screens/common/FightingPowerRoll.h"
#include "screens/common/tiles/LineupBasicPanel.h"

namespace Tavin {
class Button;
class ImageView;
class ListView;
class Text;
class TextWidget;
}  // namespace Tavin

namespace Quillmoor {

class EmbattleCardGroup;
class EmbattleCardPanel;
class EmbattleFriendCardPanel;
class EmbattleScene;
class JingLingTouXiangPanel;
class ObjectMap;
class ObjectVector;
class PetModel;
class SkillCardPanel;
class SkillPopupPanel;

/// The lineup screen: the player's pets in a list, six position cards, three trainer skill slots, the lineup's
/// fighting power and a panel of friends who lend a pet. It edits the stored lineup, which changes only on saving.
/// The battle modes derive from it; see `NormalEmbattle`.
class EmbattleFrameworkPanel : public UIScene, public ObserverListener {
public:
    using Tile = JingLingTouXiangPanel;
    using PositionType = LineupBasicPanel::PositionType;
    using SourceType = LineupBasicPanel::SourceType;
    using Continuation = std::function<void()>;
    enum class ButtonStyle { Confirm = 1, Fight = 2 };
    /// Where the screen was opened from.
    enum class Place { Elsewhere = 0, Boss = 1, Unsaved = 10 };

    static constexpr int kPositions = EmbattleModel::kPositions;
    static constexpr int kSkillSlots = EmbattleModel::kSkillSlots;
    static constexpr const char* kFull = "陣上精靈已滿，不可上陣新精靈";
    static constexpr const char* kFriendResting = "精靈需要足夠的休息才能再次助戰哦";
    static constexpr const char* kFriendPlaced = "已經有助戰精靈！";
    static constexpr const char* kSaved = "布陣保存成功";
    /// Posted once the guide's drag between two cards has been done.
    static constexpr const char* kGuide1516 = "Guide_1516";
    /// Posted when a normal lineup goes into its test battle.
    static constexpr const char* kPetFinish = "embattle_pet_finish";

    ~EmbattleFrameworkPanel() override;

    /// Reads the locks, lets the mode choose the lineup, and builds the screen.
    bool init() override;
    void initComponents() override;

    /// Writes the cards and the slots into the lineup and uploads it.
    virtual void saveEmbattleResult();
    /// The mode may refuse a pet; each runs the continuation to let the move go ahead.
    virtual void checkMovePetToFightingList(PetModel* pet, int position, Continuation continuation);
    virtual void checkMovePetToWaitingList(PetModel* pet, Continuation continuation);
    /// Sets `petList` and `embattleInfo`.
    virtual void loadData() {}
    /// When the screen is built, and again when the list is full.
    virtual void initViewFinished() {}
    virtual void embattleFinished() {}
    virtual void afterLoadEachPet(Tile* /*tile*/, PetModel* /*pet*/) {}

    /// 2 the fight button, 1 the confirm button; any other style keeps the picture.
    void setButtonStyle(int style);
    void disableFriendHelpFunc();
    /// A new map from card index to the pet on it, friends' pets included.
    ObjectMap* getPets() const;
    /// Where scripts are called back when the player confirms.
    void set_host(EmbattleScene* host);
    /// Closes the screen, with the scene that hosts it.
    void close();

    // Moves (EmbattleFrameworkPanelMoves.cpp)
    void movePetToFightingList(Tile* listTile, int index, bool animate);
    void movePetToWaitingList(Tile* cardTile, bool animate);
    /// True when something moved.
    bool swapPetInFightingList(int from, int to, bool animate);
    Tile* createPetPanel(PetModel* pet);
    Tile* createAnimationPetPanel(PetModel* pet);
    void addListenerToPetPanel(Tile* tile);
    void replayPetAnimation(Tile* tile);

    void updateFightingPower();
    void setFightingPower(int value, bool animate);
    void updateSkillPanels();

    ObjectVector* petList() const { return petList_; }
    void set_petList(ObjectVector* pets);
    ObjectMap* fightPetMap() const { return fightPetMap_; }
    void set_fightPetMap(ObjectMap* map);
    ObjectVector* fightSkills() const { return fightSkills_; }
    void set_fightSkills(ObjectVector* skills);
    ObjectVector* fightingSkills() const { return fightingSkills_; }
    void set_fightingSkills(ObjectVector* skills);
    int loadPetCurrentNum() const { return loadPetCurrentNum_; }
    int loadPetNum() const;
    int loadFriendCurrentNum() const { return static_cast<int>(friendCards_.size()); }
    int loadFriendNum() const { return static_cast<int>(friendCards_.size()); }
    EmbattleType embattleType() const { return embattleType_; }
    void set_embattleType(EmbattleType type) { embattleType_ = type; }
    EmbattleModel* embattleInfo() const { return embattleInfo_; }
    void set_embattleInfo(EmbattleModel* lineup);
    int fromPlaceType() const { return fromPlaceType_; }
    void set_fromPlaceType(int place) { fromPlaceType_ = place; }
    const std::string& extraParams() const { return extraParams_; }
    void set_extraParams(std::string params) { extraParams_ = std::move(params); }

    Widget* widgetDiBan() const { return widgetDiBan_; }
    Widget* panelZhuZhan() const { return panelZhuZhan_; }
    Widget* panelXunLianShiJiNeng() const { return panelXunLianShiJiNeng_; }
    ListView* jingLingLieBiao() const { return listView_; }
    Button* buttonFanHui() const { return buttonFanHui_; }
    Button* buttonZhuZhan() const { return buttonZhuZhan_; }
    Button* buttonTiaoZhan() const { return buttonTiaoZhan_; }
    ImageView* imageTiaoZhan() const { return imageTiaoZhan_; }
    EmbattleCardGroup* cardGroup() const { return cardGroup_; }
    const RetainedVector<Tile>& panelsOfPet() const { return panelsOfPet_; }
    const RetainedVector<Widget>& panelsSkill() const { return panelsSkill_; }
    const RetainedVector<SkillCardPanel>& skillCards() const { return skillCards_; }
    ListView* listView() const { return listView_; }
    ListView* friendListView() const { return friendListView_; }
    Node* lineupLayer() const { return lineupLayer_; }
    SkillPopupPanel* skillPopupPanel() const { return skillPopupPanel_; }
    TextWidget* labelZhanDouLi() const { return labelZhanDouLi_; }
    Text* labelYiXuanZe() const { return labelYiXuanZe_; }
    const std::vector<std::string>& helpFriends() const { return helpFriends_; }
    const RetainedVector<EmbattleFriendCardPanel>& friendCards() const { return friendCards_; }

    /// The tile on that card; null when it is empty.
    Tile* cardTile(int index) const;
    int unlockedPositions() const { return unlockedPositions_; }
    /// While a move animates; tile touches are ignored then.
    bool isBusy() const { return !movesInFlight_.empty(); }
    bool isFriendPanelOpen() const { return isFriendPanelOpen_; }

protected:
    bool helpersAllowed_ = true;
    ButtonStyle buttonStyle_ = ButtonStyle::Fight;

private:
    // EmbattleFrameworkPanel.cpp
    void readLocks();
    void dropPetsThatLeftTheBag();
    void bindChildren();
    void buildLists();
    void buildSkillSlots();
    void fitScreenType();
    void placeGuides();
    bool loadNextPet();
    void loadPetsEachFrame();
    void finishLoading();
    void guideToFirstUnselected();
    void onSkillSlotTouched(int slot, TouchPhase phase);
    void onPickerClosed();
    void onConfirm();
    void confirm();
    void resetLineupPets();
    void onBack();
    void callHost();
    const char* taskWord() const;

    // EmbattleFrameworkPanelMoves.cpp
    void onTileTouched(Tile* tile, TouchPhase phase, Vec2 point);
    void onListTileReleased(Tile* tile);
    void onCardTileReleased(Tile* tile);
    void allowMoveGuides();
    void placeFirstMoveGuides();
    void placeDragGuide();
    void settleOnCard(Tile* tile, int index);
    void landOnCard(Tile* listTile, int index, bool animate);
    void flyOntoCard(const Tile* listTile, const EmbattleCardPanel* card, Tile* small, Tile* onCard, int index);
    void leaveCard(Tile* cardTile, bool animate);
    int beginMove();
    void endMove(int move);
    void finishMoves();
    void redrawCards();
    void updateFriendLabel();
    int cardIndexOf(const Tile* cardTile) const;
    int firstEmptyCard() const;
    int placedCount() const;
    bool holdsFriendPet() const;
    Tile* listTileOf(const PetModel* pet) const;

    // EmbattleFrameworkPanelFriends.cpp
    void onFriendHandle();
    void onHelpersDownloaded(const RetainedVector<class FriendHelpModel>& helpers);
    void openFriendPanel();
    void slideFriendPanel(bool open);

    Retained<EmbattleModel> embattleInfo_;
    Retained<ObjectMap> fightPetMap_;
    Retained<ObjectVector> fightSkills_;
    Retained<ObjectVector> fightingSkills_;
    Retained<ObjectVector> petList_;
    Weak<EmbattleScene> host_;
    EmbattleType embattleType_ = EmbattleType::Default;

    std::map<int, Retained<Tile>> positionCards_;
    std::map<std::string, Retained<Tile>> tileIndex_;
    RetainedVector<Tile> panelsOfPet_;
    RetainedVector<EmbattleFriendCardPanel> friendCards_;
    std::vector<std::string> helpFriends_;
    RetainedVector<SkillCardPanel> skillCards_;
    RetainedVector<Widget> panelsSkill_;

    Retained<Widget> widgetDiBan_;
    Retained<Widget> panelZhuZhan_;
    Retained<Widget> panelXunLianShiJiNeng_;
    Retained<ListView> listView_;
    Retained<ListView> friendListView_;
    Retained<Button> buttonFanHui_;
    Retained<Button> buttonZhuZhan_;
    Retained<Button> buttonTiaoZhan_;
    Retained<ImageView> imageTiaoZhan_;
    Retained<EmbattleCardGroup> cardGroup_;
    Retained<Node> lineupLayer_;
    Retained<SkillPopupPanel> skillPopupPanel_;
    Retained<TextWidget> labelZhanDouLi_;
    Retained<Text> labelYiXuanZe_;

    int loadPetCurrentNum_ = 0;
    int unlockedPositions_ = 0;
    int unlockedSkillSlots_ = 0;
    std::vector<int> positionLockLevels_;
    std::vector<int> skillLockLevels_;
    int friendCount_ = 0;
    int friendLimit_ = 1;
    bool helpersToLoad_ = true;
    bool isFriendRequestOut_ = false;
    /// The moves whose animations still run, by number, each with what brings it to its end at once: a save must
    /// see where the pets will be. A move without animation never enters, so it ends no other move's wait.
    std::map<int, std::function<void()>> movesInFlight_;
    int lastMove_ = 0;
    bool isFriendPanelOpen_ = false;
    bool moveGuidesAllowed_ = false;
    bool moveGuidesUsed_ = false;
    bool wasGuide1516Posted_ = false;
    FightingPowerRoll fightingPower_;
    Vec2 dragPoint_{0, 0};
    int fromPlaceType_ = 0;
    std::string extraParams_;
};

}  // namespace Quillmoor
