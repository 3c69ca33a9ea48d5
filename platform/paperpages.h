#pragma once
#include "platform/drawcontext.h"

#include <cstdint>
#include <functional>

// The paper the pages are laid out for.
enum class papier : std::int16_t { a4, letter };

// One sheet at a time of a paged device: a PDF file, or the pages a printer is sent. The drawing
// draws on a sheet through page contexts, each putting the drawing's pixels at a place and a size
// of the sheet, so that the very drawing that fills a window fills a box of the sheet, as lines,
// fills and text (never a picture).
class feuilles {
  public:
    virtual ~feuilles() = default;
    // The sheet's size in millimetres, portrait.
    double largeurmm = 0;
    double hauteurmm = 0;
    // A page context (paintercontext.h) whose pixel (0, 0) lies xmm right of and ymm below the
    // sheet's top-left corner, each pixel mmparpixel millimetres wide; 0 when the device cannot be
    // drawn on. The caller deletes it (deletedc) before the next sheet.
    virtual dchandle contexte(double xmm, double ymm, double mmparpixel) = 0;
    // Ends the sheet and starts the next one; false when the device refused.
    virtual bool suivante() = 0;
};

// The pages dessine draws (answering false to give up) written as a PDF file on that paper: lines
// as paths, text as text with its fonts embedded, no picture; titre (Windows-1252) in the file's
// information. False when the file cannot be written or dessine gave up; no file is left then.
bool ecritpdf(const char *path, papier format, const char *titre, const std::function<bool(feuilles &)> &dessine);
