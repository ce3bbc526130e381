#pragma once

#include "screens/common/tiles/JingLingTouXiangPanel.h"

namespace Tavin {
class Button;
}

namespace Quillmoor {

class CountDownTimer;
class FriendHelpModel;

/// A friend in the helper panel of the lineup screen: the friend's best pet, name and VIP level, and whether the
/// friend can help now or after a rest. The tile's own pet is the friend's.
class EmbattleFriendCardPanel : public Creatable<EmbattleFriendCardPanel, JingLingTouXiangPanel> {
public:
    ~EmbattleFriendCardPanel() override;

    bool init() override;
    void initComponents() override;

    /// Null changes nothing.
    void updateWithFriend(FriendHelpModel* model);
    void setSelected(bool selected) override;
    /// Hours, minutes and seconds.
    static std::string timeFormat(int seconds);

    Button* rootButton() const { return rootButton_; }
    Button* buttonZhuZhanShangZhen() const { return buttonZhuZhanShangZhen_; }
    Widget* panelTuBiao() const { return panelTuBiao_; }
    ImageView* imageKeYiZhuZhan() const { return imageKeYiZhuZhan_; }
    ImageView* imageHouKeZhuZhan() const { return imageHouKeZhuZhan_; }
    ImageView* imageXuanZhongBeiJing() const { return imageXuanZhongBeiJing_; }
    Text* labelTime() const { return labelTime_; }
    Text* labelMingZi() const { return labelMingZi_; }
    Text* labelVip() const { return labelVip_; }
    FriendHelpModel* friendHelp() const { return friendHelp_; }
    void set_friendHelp(FriendHelpModel* model);
    CountDownTimer* timer() const { return timer_; }
    bool canFight() const { return canFight_; }
    void set_canFight(bool canFight) { canFight_ = canFight; }

private:
    void showReady();

    Retained<Button> rootButton_;
    Retained<Button> buttonZhuZhanShangZhen_;
    Retained<Widget> panelTuBiao_;
    Retained<ImageView> imageKeYiZhuZhan_;
    Retained<ImageView> imageHouKeZhuZhan_;
    Retained<ImageView> imageXuanZhongBeiJing_;
    Retained<Text> labelTime_;
    Retained<Text> labelMingZi_;
    Retained<Text> labelVip_;
    Retained<FriendHelpModel> friendHelp_;
    Retained<CountDownTimer> timer_;
    bool canFight_ = false;
};

}  // namespace Quillmoor
