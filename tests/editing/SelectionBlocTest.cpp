// The rubber rectangle and the carrying of a selection block, on a recording canvas.
#include <gtest/gtest.h>

#include "editing/ModeOutil.h"
#include "editing/SelectionBloc.h"
#include "platform/CanvasEnregistreur.h"

namespace {

TEST(SelectionBloc, RubberRectangleFollowsTheHeldMouseWithTheDottedInvertingPen)
{
    platform::TCanvasEnregistreur c;
    TSelectionBloc s;
    s.Commencer(10, 20);
    EXPECT_TRUE(s.Operation && s.PhaseRectangle);
    // Each Tracer call records one rectangle, from the fixed corner to the latest one, without
    // sorting the corners. The pmNot pen inverts what lies below, so drawing the same rectangle
    // twice restores it.
    s.Etirer(50, 60);
    s.Tracer(c);
    s.Etirer(70, 30);
    s.Tracer(c);
    EXPECT_EQ(c.Descriptions(), (std::vector<std::string>{"Rectangle(10,20,50,60)", "Rectangle(10,20,70,30)"}));
    for (const auto& a : c.Appels()) {
        EXPECT_EQ(a.Pen.Style, platform::psDot);
        EXPECT_EQ(a.Pen.Mode, platform::pmNot);
        EXPECT_EQ(a.Pen.Width, 1);
        EXPECT_EQ(a.Brush.Style, platform::bsClear);
    }
    // Once carrying, a move no longer stretches the rectangle.
    s.Porter({254, 254});
    s.Etirer(90, 90);
    EXPECT_EQ(s.Coin2, (TPoint{70, 30}));
}

TEST(SelectionBloc, CarryingFollowsTheMouseWithAltAndCtrlConstraints)
{
    TSelectionBloc s;
    s.Porter({100, 100});
    EXPECT_TRUE(s.PhaseTransport);
    // Suivre returns the move since the previous call: from 100 to 354 gives 254. Alt keeps the
    // vertical part, Ctrl the horizontal one, and false as last argument lifts both limits.
    EXPECT_EQ(s.Suivre({100, 100}, 0, true), (TPoint{0, 0}));
    EXPECT_EQ(s.Suivre({354, 100}, 0, true), (TPoint{254, 0}));
    EXPECT_EQ(s.Suivre({608, 354}, ssAlt, true), (TPoint{0, 254}));
    EXPECT_EQ(s.Suivre({862, 608}, ssCtrl, true), (TPoint{254, 0}));
    EXPECT_EQ(s.Suivre({1116, 862}, ssAlt | ssCtrl, false), (TPoint{254, 254}));
    // The previous point advances in full even when an axis is held, so a dropped move never comes
    // back later.
    EXPECT_EQ(s.Precedent, (TPoint{1116, 862}));
    s.Fermer();
    EXPECT_FALSE(s.Operation || s.PhaseTransport || s.PhaseRectangle);
}

} // namespace
