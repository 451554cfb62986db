#pragma once

#include "framework/buttons/ZoMenuItemImage.h"

namespace dusk {

/// A button with a check mark that each activation shows or hides, before the handler runs.
class ZoCheckBox : public ZoMenuItemImage {
public:
    static ZoCheckBox* create(const std::string& frame, bool checked, Handler handler,
                              ClickSound sound = ClickSound::pushButton);

    bool isChecked() const { return mark_->isVisible(); }
    void activate() override;

private:
    RefPtr<Node> mark_;
};

}  // namespace dusk
