// A hanging rope, chain or cable, drawn as one image for each segment. Its ends can follow other widgets. It moves
// only while it is drawn, and a layout file keeps its shape as raw data: the count of nodes, then x and y of each.
#pragma once

#include "engine/widgets/hxEffectWidget.h"
#include "engine/widgets/hxRopeBody.h"

class hxRope final : public hxEffectWidget {
public:
    explicit hxRope(const hxWidgetDesc& desc);

    int GetRawDataCount() const override;
    std::string GetRawData(int item) const override;
    void SetRawData(int item, std::string_view text) override;

private:
    struct End {
        TPoint point;
        std::string attachedTo = {};

        void FollowAttachment();
    };

    static const hxPropertyTable& Properties();
    void BuildNodes();
    void OnImageChanged();
    void TruncateOffset();
    std::string GetMovedPoint() const override;

    void DrawContent(Fw::Graphics& g) override;
    void Simulate();
    void DrawSegments(Fw::Graphics& g, Fw::Image* image) const;
    void DrawSegment(Fw::Graphics& g, Fw::Image& image, hxVec2 from, hxVec2 to) const;

    End m_Source{{200, 400}};
    End m_Target{{800, 400}};
    int m_iSegmentCount = 30;
    float m_fMass = 3;
    hxRopeBody m_Body;

    std::string m_strImage;
    Color m_Color = Color::White;
    bool m_bAdditive = false; // kept and saved, but a rope is always drawn normally
};
