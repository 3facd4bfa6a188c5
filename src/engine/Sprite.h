// A node that shows one picture, anchored at its middle.
#pragma once

#include <string_view>

#include "engine/Node.h"
#include "engine/Program.h"
#include "engine/SpriteFrame.h"

namespace engine {

/// It takes the size of each picture it is given; a content size set afterwards stretches the picture.
class Sprite : public Node {
public:
    /// Without a picture.
    static Sprite* create();
    // These give null when the picture is missing.
    static Sprite* create(std::string_view file);
    static Sprite* createFromFrame(std::string_view frameName);
    static Sprite* createFromFrame(const SpriteFrame& frame);
    static Sprite* createFromTexture(Texture* texture);
    Sprite();

    // A missing picture changes nothing and gives false.
    bool setTexture(std::string_view file);
    bool setTexture(Texture* texture);
    bool setSpriteFrame(std::string_view frameName);
    virtual void setSpriteFrame(const SpriteFrame& frame);
    /// Shows that part of the texture, in pixels from its top left corner.
    void setTextureRect(const Rect& rect);

    const SpriteFrame& getSpriteFrame() const { return m_frame; }
    Texture* getTexture() const { return m_frame.texture; }
    Rect getTextureRect() const { return m_frame.rect; }

    /// Mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }
    /// Null is the standard program.
    void setProgram(Program* program) { m_program = program; }
    Program* getProgram() const { return m_program; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    /// Draws quads of this sprite's picture with its flips, blend function and program.
    void drawQuads(Renderer& renderer, const DrawState& state, std::span<const Quad> quads) const;

private:
    SpriteFrame m_frame;
    BlendFunc m_blend;
    Ref<Program> m_program;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace engine
