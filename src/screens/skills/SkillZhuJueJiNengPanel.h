#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
}  // namespace Tavin

namespace Quillmoor {

class UserSkillLearnModel;
class UserSkillModel;

/// The skill screen's trainer tab (ZhuJue JiNeng, the protagonist's skills): the three training tracks with their
/// levels, curves and master skills. A tap on a track opens its training pop-up.
class SkillZhuJueJiNengPanel : public Creatable<SkillZhuJueJiNengPanel, UIWidget>, public ObserverListener {
public:
    static constexpr int kTracks = 3;
    static constexpr int kSkillsPerTrack = 4;
    /// The pop-up's place in the running scene.
    static constexpr int kPopUpTag = 900;
    /// Posted by the pop-up when it closes; the tab then shows the tracks again.
    static constexpr const char* kPopUpClosed = "MasterSkillShengJiClosed";

    bool init() override;
    void initComponents() override;

    /// Refreshes the three tracks.
    void updateView();
    /// Track 1, 2 or 3.
    void initPanel(int track);
    /// The track rises into its place after the delay, in seconds.
    void panelAction(Node* node, float delay);

    Widget* nodeJinJi() const { return nodeJinJi_; }
    Widget* nodeAnYing() const { return nodeAnYing_; }
    Widget* nodeShengGuang() const { return nodeShengGuang_; }
    /// The layout has no such button; scripts that ask get null.
    Button* buttonShuoMing() const { return nullptr; }

private:
    struct Lock {
        bool locked = false;
        int level = 1;
    };

    /// Null for a track other than 1, 2 or 3.
    Widget* trackNode(int track) const;
    static Lock lockOf(int track);
    void showCurve(Widget* node, UserSkillLearnModel* row, int percent, int track);
    void showSkill(Widget* node, int index, UserSkillModel* skill);
    void showDetails(Widget* node, UserSkillLearnModel* row, bool locked);
    static void showLock(Widget* node, const Lock& lock);
    void guideToCurve();
    /// Looked up each time, since every refresh makes a new curve.
    Node* curveGuideTarget() const;
    void openPopUp(UserSkillLearnModel* row, int track);

    Retained<Widget> nodeJinJi_;
    Retained<Widget> nodeAnYing_;
    Retained<Widget> nodeShengGuang_;
    /// Where each track stands when it has risen.
    std::array<Vec2, kTracks> homes_{};
    bool guideListens_ = false;
};

}  // namespace Quillmoor
