#pragma once
// The frame of the story, told as lines of text on black: the prologue before the first play
// and the ending after the last chapter share this layer and differ only in their Lines.
//
// Each line is a picture ("opening_01.png", …). Line i (from 0) starts to fade in 1 + 2i s
// after the layer is built and is fully in 1.2 s later. When the last line is fully in, the
// blinking triangle appears and a tap fades the text out; 1 s after that tap the subclass's
// leave() replaces the scene. Taps before the last line is in do nothing. The scene's music is
// played once, not looped.
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
struct Touch;
}  // namespace engine

class TextLinesLayer : public engine::Layer {
public:
    // A line has finished fading in.
    void textFadeCallback();
    // Fades the text out and leaves 1 s later.
    void deleteAlltext();
    // The end of a touch anywhere on the screen.
    void touchEvent(const engine::Touch& touch);

protected:
    struct Lines {
        int count;
        const char* picturePattern;  // printf pattern of the line pictures, numbered from 1
        const char* music;
    };

    TextLinesLayer() = default;
    void initLines(const Lines& lines);
    // The scene's own steps before it goes, then the scene change.
    virtual void leave() = 0;

    std::vector<engine::Sprite*> textLines;
    int fadeCnt = 0;
    engine::Sprite* nextMark = nullptr;

private:
    void startLineFade(int index);
};
