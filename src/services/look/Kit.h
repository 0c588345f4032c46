#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "services/look/Style.h"

/// The stock pieces that templates are written with. Each function adds one child, centred in its parent, and answers
/// a handle whose setters chain. A handle converts to its node, and to a `Ref` of its node or its component.
namespace Quillmoor::kit {

template <class Self>
class Placed {
public:
    explicit Placed(Node& node) : own(&node) {}

    Self At(float x, float y) const { return Set(own->anchoredPosition, {x, y}); }
    Self Size(float width, float height) const { return Set(own->sizeDelta, {width, height}); }
    Self Size(float side) const { return Size(side, side); }
    Self Pivot(float x, float y) const { return Set(own->pivot, {x, y}); }
    Self Scale(float uniform) const { return Set(own->scale, {uniform, uniform}); }
    Self Rotate(float degrees) const { return Set(own->rotation, degrees); }
    Self Tag(std::string_view tag) const { return Set(own->tag, std::string(tag)); }

    /// Positioned from a corner or an edge of the parent instead of from its centre.
    Self From(Anchor anchor, float x, float y) const {
        own->anchorMin = own->anchorMax = FractionOf(anchor);
        return At(x, y);
    }
    /// The same, measured to its own matching corner or edge.
    Self Dock(Anchor anchor, float x = 0, float y = 0) const {
        own->pivot = FractionOf(anchor);
        return From(anchor, x, y);
    }
    /// Stretches with the parent.
    Self Fill(Insets margin = {}) const {
        own->anchorMin = {0, 0};
        own->anchorMax = {1, 1};
        own->sizeDelta = -margin.Total();
        return Set(own->anchoredPosition, Vec2{margin.left, margin.bottom} - margin.Total() * own->pivot);
    }
    Self Fill(float margin) const { return Fill(Insets::All(margin)); }
    /// Stretches sideways only; call it after `From` or `Dock`.
    Self FillWidth(float height, float margin = 0) const {
        own->anchorMin.x = 0;
        own->anchorMax.x = 1;
        return Size(-2 * margin, height);
    }
    /// What it asks of the layout that it is in.
    Self Prefer(std::optional<float> width, std::optional<float> height) const {
        auto& element = own->GetOrAdd<LayoutElement>();
        element.preferredWidth = width;
        return Set(element.preferredHeight, height);
    }
    Self OutsideLayout() const { return Set(own->GetOrAdd<LayoutElement>().ignoreLayout, true); }
    Self Inactive() const {
        own->SetActive(false);
        return self();
    }

    template <class T>
    T& Add() const {
        return own->Add<T>();
    }
    Node& node() const { return *own; }
    operator Node&() const { return *own; }
    operator Ref<Node>() const { return own; }

protected:
    const Self& self() const { return static_cast<const Self&>(*this); }

    template <class T>
    Self Set(T& field, std::type_identity_t<T> value) const {
        field = std::move(value);
        return self();
    }

private:
    Node* own;
};

/// A handle on a node and on the component that makes it what it is.
template <class Self, class T>
class Piece : public Placed<Self> {
public:
    explicit Piece(T& component) : Placed<Self>(component.node()), component(&component) {}

    T* operator->() const { return component; }
    operator Ref<T>() const { return component; }

protected:
    T* component;
};

struct NodePiece : Placed<NodePiece> {
    using Placed::Placed;
};

template <class T>
struct PieceOf : Piece<PieceOf<T>, T> {
    using Piece<PieceOf<T>, T>::Piece;
};

struct ImagePiece : Piece<ImagePiece, Image> {
    using Piece::Piece;

    ImagePiece Tint(Color color) const { return Set(component->color, color); }
    ImagePiece Alpha(float alpha) const { return Set(component->color.a, alpha); }
    ImagePiece Fit(Image::Fit fit) const { return Set(component->fit, fit); }
    /// The radius of the corners, for a stock shape or a sprite that is not sliced.
    ImagePiece Radius(float radius) const;
    /// Keeps touches from what lies behind it.
    ImagePiece Blocking() const { return Set(component->raycastTarget, true); }
};

struct TextPiece : Piece<TextPiece, Text> {
    using Piece::Piece;

    /// A localized text that follows the language.
    TextPiece Key(std::string_view key, std::vector<std::string> inserts = {}) const;
    TextPiece Literal(std::string_view text) const { return Set(component->text, std::string(text)); }
    TextPiece Tint(Color color) const { return Set(component->color, color); }
    TextPiece FontSize(int size) const { return Set(component->format.fontSize, size); }
    TextPiece Align(Anchor alignment) const { return Set(component->format.alignment, alignment); }
    TextPiece Wrap() const { return Set(component->format.wrap, true); }
    /// Keeps its font size whatever the box.
    TextPiece NoShrink() const { return Set(component->format.bestFit, false); }
};

struct ButtonPiece : Piece<ButtonPiece, Button> {
    using Piece::Piece;

    /// Calls a method of a component on a tap.
    template <class Owner, class Method>
    ButtonPiece OnClick(Owner& owner, Method method) const {
        component->onClick.Subscribe(owner, [&owner, method] { std::invoke(method, owner); });
        return *this;
    }
    /// For buttons whose handler plays no sound of its own.
    ButtonPiece ClickSound() const;
    /// Adds the child "Text" over the button's face.
    ButtonPiece Caption(std::string_view key, const style::TextStyle& text = style::caption) const;
};

/// Green to go on, blue for the rest, orange for what stands out.
enum class Tone { Primary, Secondary, Accent };

/// A handle on an existing node, usually the template's root.
inline NodePiece Shape(Node& node) {
    return NodePiece(node);
}
/// An empty node.
NodePiece Box(Node& parent, std::string_view name);
/// Turns a node into a layer that fills the screen, with a sorting order and a canvas group.
CanvasGroup& MakeLayer(Node& node, int sortingOrder);

/// "coin" is the resource Sprites/coin.
SpritePtr ArtSprite(std::string_view name);
/// The sprite of that name in the first theme; `ImageTheme` swaps it for the current theme's.
SpritePtr ThemeSprite(std::string_view name);

/// An image of the sprite's own size. The sprite may be empty, to be set later.
ImagePiece Picture(Node& parent, std::string_view name, SpritePtr sprite = nullptr);
ImagePiece Art(Node& parent, std::string_view name, std::string_view sprite);
/// A sprite that follows the theme.
ImagePiece Themed(Node& parent, std::string_view name, std::string_view sprite);
/// White, by its Phosphor name.
ImagePiece Icon(Node& parent, std::string_view name, std::string_view icon);
/// The cream plate of dialogs and cards.
ImagePiece Panel(Node& parent, std::string_view name);
/// A flat shape with corners as round as its size allows, up to a radius of 64; see `Radius`.
ImagePiece Pill(Node& parent, std::string_view name, Color color);
ImagePiece Solid(Node& parent, std::string_view name, Color color);
/// A level's picture in its white frame. Size the frame; the picture, its child "ImagePicture", follows.
ImagePiece PictureFrame(Node& parent, std::string_view name);

/// One centred line that shrinks to fit its box.
TextPiece Label(Node& parent, std::string_view name, const style::TextStyle& text);

/// Makes any piece a button.
ButtonPiece Tappable(Node& node);
/// A raised button without a caption.
ButtonPiece WideButton(Node& parent, std::string_view name, Tone tone);
/// The same look on an existing node.
ButtonPiece MakeWideButton(Node& node, Tone tone);
/// A raised round button with the child "ImageIcon".
ButtonPiece RoundButton(Node& parent, std::string_view name, std::string_view icon);

PieceOf<LinearLayout> Row(Node& parent, std::string_view name, float spacing);
PieceOf<LinearLayout> Column(Node& parent, std::string_view name, float spacing);
/// Gives a scroll view a masked "Viewport" and in it a "Content" column that grows with its children.
void BuildScrollColumn(ScrollView& view, float spacing, Insets padding = {});

}  // namespace Quillmoor::kit
