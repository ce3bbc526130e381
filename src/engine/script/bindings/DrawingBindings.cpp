/*
 * Describes the drawing classes to scripts, from textures and sprite frames to the nodes and
 * labels that show them. `bindDrawing` passes one module through four steps, which name each
 * class, its base if it has one, the argument lists that create it and its methods. Operations
 * made from the function and member pointers read script arguments from the stack, make the call
 * and push any result. `Sprite` is added before `NineSlice`, and `Label` before the labels built
 * on it.
 */
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/labels/AtlasLabel.h"
#include "engine/scene/labels/BitmapLabel.h"
#include "engine/scene/labels/TextLabel.h"
#include "engine/script/Module.h"
#include "engine/script/bindings/EngineBindings.h"

namespace Tavin::Script {

// This specialization has to be declared before anything makes the compiler instantiate
// `Convert<Blend>`, so it stands above all the bindings.
template <>
struct Convert<Blend> : AsTable<Blend> {
    // Pairs each member with the name it goes by. As `blend` is an `auto&`, the one list accepts a
    // const blend as well as one to be filled in, and a new member needs a line only here.
    static void fields(auto& blend, auto field) {
        field("source", blend.source);
        field("destination", blend.destination);
    }
};

namespace {

using Text = const std::string&;

void bindBlends(Module& tv) {
    using enum BlendFactor;
    // The `using enum` above is confined to this function, so names as short as `Zero` and `One`
    // do not spread through the rest of the namespace.
    tv.enumeration("BlendFactor", {{"Zero", Zero},
                                   {"One", One},
                                   {"SourceColor", SourceColor},
                                   {"OneMinusSourceColor", OneMinusSourceColor},
                                   {"SourceAlpha", SourceAlpha},
                                   {"OneMinusSourceAlpha", OneMinusSourceAlpha},
                                   {"DestinationColor", DestinationColor},
                                   {"OneMinusDestinationColor", OneMinusDestinationColor},
                                   {"DestinationAlpha", DestinationAlpha},
                                   {"OneMinusDestinationAlpha", OneMinusDestinationAlpha}});
    tv.enumeration("Blends",
                   {{"Normal", Blends::Normal}, {"Additive", Blends::Additive}, {"Replace", Blends::Replace}});
}

void bindPictures(Module& tv) {
    tv.add<Texture>("Texture").method("size", &Texture::size);

    tv.add<TextureCache>("TextureCache")
        .singleton()
        .method("load", &TextureCache::load)
        .method("loadInBackground", &TextureCache::loadInBackground, nullptr)
        .method("find", &TextureCache::find)
        .method("removeUnused", &TextureCache::removeUnused);

    // A `Text` argument is held as a `std::string` inside the `Call` and is gone once the call
    // returns. A constructor or method bound with one must copy what it wants to keep.
    tv.add<SpriteFrame>("SpriteFrame")
        .creatable<Text>()
        .creatable<Texture*>()
        .creatable<Texture*, Rect>()
        .method("texture", &SpriteFrame::texture)
        .method("pixels", &SpriteFrame::pixels)
        .method("size", &SpriteFrame::size);

    tv.add<SpriteFrameCache>("SpriteFrameCache")
        .singleton()
        .method("addSheet", &SpriteFrameCache::addSheet, nullptr)
        .method("removeSheet", &SpriteFrameCache::removeSheet)
        .method("hasSheet", &SpriteFrameCache::hasSheet)
        .method("find", &SpriteFrameCache::find)
        .method("frameOrFile", &SpriteFrameCache::frameOrFile);

    tv.add<Program>("Program").creatable<Text>().method("setUniform", &Program::setUniform);

    tv.add<RenderTarget>("RenderTarget")
        .creatable<Size>()
        .method("draw", &RenderTarget::draw)
        .method("texture", &RenderTarget::texture);
}

void bindPictureNodes(Module& tv) {
    // Methods are bound by their bare address, which works while each name has a single signature.
    // Adding an overload of `setFrame`, for example, makes `&Sprite::setFrame` ambiguous until it
    // is cast to the wanted type.
    tv.add<Sprite, Node>("Sprite")
        .creatable()
        .creatable<Text>()
        .creatable<SpriteFrame*>()
        .creatable<Texture*>()
        .function("createWithFrameName", &Sprite::createWithFrameName)
        .method("frame", &Sprite::frame)
        .method("setFrame", &Sprite::setFrame, nullptr)
        .method("texture", &Sprite::texture)
        .method("isFlippedX", &Sprite::isFlippedX)
        .method("setFlippedX", &Sprite::setFlippedX)
        .method("isFlippedY", &Sprite::isFlippedY)
        .method("setFlippedY", &Sprite::setFlippedY)
        .method("blend", &Sprite::blend)
        .method("setBlend", &Sprite::setBlend)
        .method("program", &Sprite::program)
        .method("setProgram", &Sprite::setProgram, nullptr);

    // Operations of the base are found through the class's own table, so methods such as
    // `setFrame` and `setBlend` are not listed again.
    tv.add<NineSlice, Sprite>("NineSlice")
        .creatable<Text>()
        .creatable<Text, Rect>()
        .creatable<SpriteFrame*>()
        .method("center", &NineSlice::center)
        .method("setCenter", &NineSlice::setCenter);

    // `blend` and `setBlend` appear here as well as on `Sprite`, because the two classes are bound
    // as siblings under `Node` and neither finds the other's operations.
    tv.add<ColorLayer, Node>("ColorLayer")
        .creatable()
        .creatable<Color>()
        .creatable<Color, Size>()
        .method("blend", &ColorLayer::blend)
        .method("setBlend", &ColorLayer::setBlend);

    tv.add<ClipNode, Node>("ClipNode")
        .creatable<Node*>(nullptr)
        .method("stencil", &ClipNode::stencil)
        .method("setStencil", &ClipNode::setStencil, nullptr)
        .method("setStencilRect", &ClipNode::setStencilRect);
}

void bindTextLabel(Module& tv) {
    tv.enumeration("TextAlignment",
                   {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});
    // Both alignments have a `Center`, so the enumerators are written out in full. A `using enum`
    // for each in this one scope would clash.
    tv.enumeration("VerticalAlignment", {{"Top", VerticalAlignment::Top},
                                         {"Center", VerticalAlignment::Center},
                                         {"Bottom", VerticalAlignment::Bottom}});

    // The values in parentheses match the parameter types one for one: two texts and a float. A
    // parameter added to the list changes that pairing.
    tv.add<TextLabel, Label>("TextLabel")
        .creatable<Text, Text, float>("", "", TextLabel::kDefaultFontSize)
        .method("fontName", &TextLabel::fontName)
        .method("setFontName", &TextLabel::setFontName)
        .method("fontSize", &TextLabel::fontSize)
        .method("setFontSize", &TextLabel::setFontSize)
        .method("textColor", &TextLabel::textColor)
        .method("setTextColor", &TextLabel::setTextColor)
        .method("setOutline", &TextLabel::setOutline)
        .method("dimensions", &TextLabel::dimensions)
        .method("setDimensions", &TextLabel::setDimensions)
        .method("setAlignment", &TextLabel::setAlignment)
        .method("setVerticalAlignment", &TextLabel::setVerticalAlignment)
        .method("lineCount", &TextLabel::lineCount);
}

// Lets scripts give the first character as text, where `AtlasLabel::create` is passed a single
// char. Just the first byte counts: "0" and "09" both pass '0'. An empty text passes the zero
// character, since a `std::string` may be read at index 0 even when it is empty.
AtlasLabel* createAtlasLabel(Text text, Text imageFile, Size glyphSize, Text firstCharacter) {
    return AtlasLabel::create(text, imageFile, glyphSize, firstCharacter[0]);
}

void bindLabels(Module& tv) {
    // Comes first, as the three label classes added after it name `Label` as their base and get
    // `text` and `setText` from it.
    tv.add<Label, Node>("Label").method("text", &Label::text).method("setText", &Label::setText);
    bindTextLabel(tv);
    tv.add<BitmapLabel, Label>("BitmapLabel").creatable<Text, Text>().method("setFontFile", &BitmapLabel::setFontFile);
    tv.add<AtlasLabel, Label>("AtlasLabel").function("create", &createAtlasLabel);
}

}  // namespace

void bindDrawing(Module& tv) {
    bindBlends(tv);
    bindPictures(tv);
    bindPictureNodes(tv);
    bindLabels(tv);
}

}  // namespace Tavin::Script
