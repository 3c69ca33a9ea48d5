#include "offscreenapp.h"

#include "platform/boxicons.h"
#include "platform/messagebox.h"

#include <QImage>

#include <gtest/gtest.h>

// Each kind's icon is drawn at the ratio asked, so that a dense screen gets one device pixel per
// device pixel; its body has the kind's colour.
TEST(BoxIcons, EachKindDrawnAtTheRatioInItsColour)
{
    startoffscreen();
    const struct {
        unsigned flags;
        QColor body;
        QPointF inbody; // in pixels of the icon
    } kinds[] = {
        {box_iconstop | box_yesno, QColor(204, 34, 34), {6, 16}},
        {box_iconquestion, QColor(38, 102, 196), {6, 16}},
        {box_iconexclamation | box_defbutton2, QColor(244, 184, 24), {9, 25}},
        {box_iconinformation | box_okcancel, QColor(38, 102, 196), {6, 16}},
    };
    for (const double ratio : {1.0, 1.5, 2.0}) {
        for (const auto& kind : kinds) {
            const QPixmap icon = boxicon(kind.flags, ratio);
            ASSERT_FALSE(icon.isNull()) << kind.flags;
            EXPECT_EQ(icon.devicePixelRatio(), ratio);
            EXPECT_EQ(icon.width(), qRound(boxiconside * ratio)) << kind.flags << " at " << ratio;
            EXPECT_EQ(icon.height(), qRound(boxiconside * ratio));
            const QPoint at = (kind.inbody * ratio).toPoint();
            EXPECT_EQ(icon.toImage().pixelColor(at), kind.body) << kind.flags << " at " << ratio;
            EXPECT_EQ(icon.toImage().pixelColor(0, 0).alpha(), 0) << "the corners show the box";
        }
    }
}

TEST(BoxIcons, NoneWithoutAnIconFlag)
{
    startoffscreen();
    for (const unsigned flags : {0u, unsigned(box_yesno | box_defbutton2), unsigned(box_okcancel | box_systemmodal)})
        EXPECT_TRUE(boxicon(flags, 2).isNull()) << flags;
}
