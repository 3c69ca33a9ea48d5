#pragma once
#include <string>

#include "foundation/lichati.h"
#include "shell/puzzlecode.h"
#include "solver/gridmaker.h"

enum class fabrication { faite, annulee, aucune };

// Makes the puzzle of a code on the shape's definition lines, on a thread of its own while the
// window keeps answering, behind the busy sign (avecattente) or not (at start-up, where the
// start-up window is the sign). On faite, lines are the puzzle's definition lines as a built-in
// grid's page holds them.
fabrication fabriquepuzzle(const codepuzzle &code, const lichati &forme, bool avecattente, grillefabriquee &made,
                           lichati &lines);

// The made grid's texts as definition lines, each word with its level suffix.
void lignesfabriquees(const grillefabriquee &made, lichati &lines);
