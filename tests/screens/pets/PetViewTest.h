#pragma once

#include "core/config/Config.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "support/GameTest.h"

namespace Testing {

/// One view of the pet screen on its own, for the sample player, inside the two holders that the screen gives it.
/// `View` is a raising view with the two glowing armatures of its button.
template <class View>
class PetViewTest : public GameTest {
protected:
    /// The kind of screen and the channel are known before anything asks for them.
    explicit PetViewTest(bool isNarrow = false, bool isForReview = false) {
        if (isNarrow) {
            useNarrowScreen();
        }
        if (isForReview) Config::Product::setChannel("10428");
        signInAsAdvanced();
        downloadBelongings();
    }

    View* open() {
        holder_ = Node::create();
        Node* clip = Node::create();
        holder_->addChild(clip);
        view_ = View::create();
        EXPECT_NE(view_, nullptr);
        clip->addChild(view_);
        onStage(holder_.get());
        return view_;
    }

    static PetModel* pet(const std::string& id) { return currentPetBag()->getPetById(id); }

    template <class T = Node>
    T* part(const std::string& name) const {
        return view_->root()->template find<T>(name);
    }

    bool glows() const {
        return view_->composeButtonEffect()->isVisible() && view_->composeButtonFrameEffect()->isVisible();
    }

    Retained<Node> holder_;
    Retained<View> view_;
};

}  // namespace Testing
