#pragma once

#include "engine/scene/Layer.h"

namespace dusk {

class Scene;

/// The title: a picture that assembles itself to the title music. A tap leads to the save slots or, when none holds
/// a game, straight into a new one.
class TitleAniScene : public Layer {
public:
    static Scene* createScene();
    bool init() override;

    void onTouchesEnded(Touches touches) override;

private:
    void addPictures();
    void addPrompt();
    void titleAni();
    void playTitleAni();

    void zivedudAni();
    void crystalAni();
    void crystalSubAni();
    void charsAni();
    void charsSubAni();
    void gravemothAni();
    void brindlaxAni();
    void lightAni();
    void lightSubAni();
    void labelView() { prompt_->setVisible(true); }

    RefPtr<Node> background_;
    RefPtr<Node> character_;
    RefPtr<Node> emblem_;
    RefPtr<Node> crystal_;
    RefPtr<Node> light_;
    RefPtr<Node> firstWord_;
    RefPtr<Node> secondWord_;
    RefPtr<Node> prompt_;
};

}  // namespace dusk
