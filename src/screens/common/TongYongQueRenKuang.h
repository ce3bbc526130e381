#pragma once

#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class ImageView;
class Text;
}  // namespace Tavin

namespace Quillmoor {

/// Picks the confirm dialog's layout.
enum class QueRenKuangType { Standard = 0, Alternative = 1 };

/// The common confirm dialog. Either button and the mask behind it close it.
class TongYongQueRenKuang : public Creatable<TongYongQueRenKuang, UIWidget> {
public:
    using Callback = std::function<void()>;

    /// Both are null when the layout does not load.
    static TongYongQueRenKuang* createWithCallbacks(QueRenKuangType type, Callback onConfirm);
    /// A tap on the mask calls neither.
    static TongYongQueRenKuang* createWithExit(Callback onConfirm, Callback onCancel);

    /// Loads the layout of the present type.
    bool init() override;
    void initComponents() override;

    void setText(std::string text);

    Button* buttonQueRen() const { return buttonQueRen_; }
    Button* buttonQuXiao() const { return buttonQuXiao_; }
    Text* labelText() const { return labelText_; }
    ImageView* backGound() const { return backGound_; }
    QueRenKuangType type() const { return type_; }
    void set_type(QueRenKuangType type) { type_ = type; }
    /// Kept for the dialog's maker; the dialog never calls it.
    const TouchHandler& closeCallback() const { return closeCallback_; }
    void set_closeCallback(TouchHandler callback) { closeCallback_ = std::move(callback); }

    void popPlaneEffect(Node* image);
    /// Removes the whole dialog at its end.
    void releasePlaneEffect(Node* image);

private:
    void closeOnTap(Widget* widget, Callback first = {});

    Button* buttonQueRen_ = nullptr;
    Button* buttonQuXiao_ = nullptr;
    Text* labelText_ = nullptr;
    ImageView* backGound_ = nullptr;
    QueRenKuangType type_ = QueRenKuangType::Standard;
    TouchHandler closeCallback_;
    bool isClosing_ = false;
};

}  // namespace Quillmoor
