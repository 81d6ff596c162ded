// The flight of a thing that was found or taken, from its place to the bar, with a trail of sparks. What flies is a
// copy of the widget on the top layer, so the scene may hide or move the real one, or close its close-up, meanwhile.
#pragma once

#include "engine/ThxFunctor.h"
#include "framework/base/TPoint.h"

#include <string>
#include <string_view>

class AnimationContainer;
class TiXmlElement;

class FlightToBar {
public:
    static constexpr int kFrames = 18;

    explicit FlightToBar(std::string_view widget)
        : m_strWidget(widget)
    {
    }

    // A widget that is missing arrives all the same.
    void Start(TPoint destination, hxAction onArrival = {});
    // Takes the flight out of the air; it does not arrive.
    void Cancel();

    void Write(TiXmlElement& parent) const;
    // True when `parent` holds a flight, which Start then resumes.
    bool Read(const TiXmlElement& parent);

private:
    std::string GetCopyName() const { return "FLYING_" + m_strWidget; }
    std::string GetTrailAnimationName() const { return m_strWidget + "|trail"; }
    void StartTrail(const AnimationContainer& flight);

    std::string m_strWidget;
    int m_iFirstFrame = 0;
    int m_iTrail = 0; // the number of its particle layout
};
