#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Quillmoor {

/// The skill screen's trainer tab (ZhuJue JiNeng, the protagonist's skills): the three training tracks with their
/// levels, curves and master skills. A tap on a track opens its training pop-up.
class SkillZhuJueJiNengPanel : public Creatable<SkillZhuJueJiNengPanel, UIWidget>, public ObserverListener {
public:
    bool init() override;
    void initComponents() override;

    /// Refreshes the three tracks.
    void updateView();
    /// Track 1, 2 or 3.
    void initPanel(int track);
};

}  // namespace Quillmoor
