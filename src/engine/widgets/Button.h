#pragma once

#include "engine/widgets/Widget.h"

namespace Tavin {

class Backdrop;
class Text;

/// A picture or a plain shape with a title. It is highlighted while pressed, and every press leaves it without a
/// highlight before its handler runs. It takes the size of its normal picture until it is given one.
class Button : public Creatable<Button, Widget> {
public:
    Button();

    using Widget::init;
    /// Pictures are named as for an `ImageView`. For an empty one the normal picture is shown in another shade.
    bool init(const std::string& normal, const std::string& highlighted = {}, const std::string& dimmed = {});

    void setNormalPicture(const std::string& picture);
    void setHighlightedPicture(const std::string& picture);
    /// Shown while the button is not bright.
    void setDimmedPicture(const std::string& picture);
    const std::string& normalPicture() const { return normalPicture_; }
    /// The picture of the present state.
    const std::string& picture() const;
    void setNineSlice(bool nineSlice);
    /// A plain shape, shown while there is no picture.
    void setFill(Color color, float cornerRadius = 0);
    /// Takes the place of the lighter shade of the fill.
    void setHighlightedFill(Color color);

    /// Centred on the button; its font, size and outline are set on it.
    Text* titleLabel() const { return title_; }
    const std::string& title() const;
    void setTitle(const std::string& title);
    Color titleColor() const;
    void setTitleColor(Color color);

    void setBright(bool bright) override;
    void setHighlighted(bool highlighted) override;
    void setContentSize(Size size) override;

protected:
    void onPressChanged(bool pressed) override { setHighlighted(pressed); }

private:
    void resize(Size size);
    void showState();
    const std::string& pictureOfState() const;
    Color fillOfState() const;

    Backdrop* face_;
    Text* title_;
    std::string normalPicture_;
    std::string highlightedPicture_;
    std::string dimmedPicture_;
    Color fill_ = Colors::Clear;
    Color highlightedFill_ = Colors::Clear;
    float cornerRadius_ = 0;
    bool hasOwnSize_ = false;
};

}  // namespace Tavin
