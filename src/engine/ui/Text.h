#pragma once

#include <cstdint>
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// A label. The text may hold markup (see TextMarkup); the font size is in canvas units. Long lines
// wrap at the rectangle's width; lines that do not fit its height overflow it, aligned as asked.
class Text : public Graphic {
public:
    Text();
    explicit Text(std::string text) : Text() { _text = std::move(text); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void FontSize(float value);
    FontStyle Style() const { return _style; }
    void Style(FontStyle value);
    TextAnchor Alignment() const { return _alignment; }
    void Alignment(TextAnchor value);
    bool Wrap() const { return _wrap; }
    void Wrap(bool value);

    // Identifies this label for the renderer's cache of rendered texts.
    std::uint64_t Id() const { return _id; }

    void AppendDraw(DrawList& frame, const CameraView& view) const override;

private:
    std::string _text;
    float _fontSize = 40.0f;
    FontStyle _style = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _wrap = true;
    std::uint64_t _id;
};

}  // namespace Engine
