#pragma once

#include <vector>

#include "state/expeditions/CpExpdArea.h"

namespace dusk {

/// The expedition areas of the game being played.
class ExpdManager {
public:
    static ExpdManager& get();

    /// Replaces the areas with a fresh one for each definition. Every area has its definition.
    void createAreas();
    /// Makes every area idle and empty. The synergies stay.
    void resetExpdState();

    /// The shortest expedition first.
    std::vector<CpExpdArea>& areas() { return areas_; }
    /// Null when there is no such area.
    CpExpdArea* findCpExpdArea(ExpdArea::Type area);
    /// Whether an expedition waits to be collected.
    bool checkFinishExpd() const;

private:
    std::vector<CpExpdArea> areas_;
};

}  // namespace dusk
