/*
 * Writes drawings onto paged devices, a PDF file in particular, through page contexts placed in
 * millimetres on the sheet. The drawing callback receives a feuilles that makes a context at a
 * given place and scale and moves to the next page. ecritpdf sets up an A4 or Letter page with no
 * margins, runs the callback inside one painter session, and removes the file when anything fails.
 */
#include "platform/paperpages.h"

#include "platform/paintercontext.h"
#include "platform/qtext.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Fine enough that the drawing's whole pixels, scaled, fall where they are asked.
constexpr int pdfresolution = 1200;
constexpr double mmperinch = 25.4;

class feuillespeintes : public feuilles {
  public:
    QPainter &painter;
    QPagedPaintDevice &device;
    double unitesparmm = 1;

    feuillespeintes(QPainter &p, QPagedPaintDevice &d) : painter(p), device(d) {
        const QRectF sheet = device.pageLayout().fullRect(QPageLayout::Millimeter);
        largeurmm = sheet.width();
        hauteurmm = sheet.height();
        // Device units per millimetre from the horizontal resolution: 1200 dpi gives 1200 / 25.4 =
        // 47.24.
        unitesparmm = device.logicalDpiX() / mmperinch;
    }

    dchandle contexte(double xmm, double ymm, double mmparpixel) override {
        // No context once the painter has ended or never began.
        if (!painter.isActive())
            return 0;
        QTransform place;
        // Translate then scale: a context pixel p lands at xmm + p * mmparpixel millimetres, so 10
        // mm and 0.25 mm per pixel put pixel 40 at 20 mm.
        place.translate(xmm * unitesparmm, ymm * unitesparmm);
        place.scale(mmparpixel * unitesparmm, mmparpixel * unitesparmm);
        return createpainterdc(&painter, place);
    }

    bool suivante() override { return device.newPage(); }
};

} // namespace

bool dessinefeuilles(QPainter &painter, QPagedPaintDevice &device, const std::function<bool(feuilles &)> &dessine) {
    feuillespeintes sheets(painter, device);
    return dessine(sheets);
}

bool ecritpdf(const char *path, papier format, const char *titre, const std::function<bool(feuilles &)> &dessine) {
    const QString name = QString::fromLocal8Bit(path);
    // A file that cannot be made is told before Qt's writer complains of it.
    {
        QFile file(name);
        // Opening for writing creates or truncates the file, which closes at the end of the block,
        // before the writer opens it.
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    bool done = false;
    {
        QPdfWriter writer(name);
        writer.setResolution(pdfresolution);
        writer.setPageLayout(QPageLayout(QPageSize(format == papier::letter ? QPageSize::Letter : QPageSize::A4),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        writer.setTitle(qtext(titre));
        writer.setCreator(QStringLiteral("TIKO"));
        QPainter painter;
        if (painter.begin(&writer)) {
            done = dessinefeuilles(painter, writer, dessine);
            // end runs even when drawing failed, and its own failure also fails the whole.
            done = painter.end() && done;
        }
    }
    if (!done)
        QFile::remove(name);
    return done;
}
