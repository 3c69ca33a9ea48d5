#pragma once

// Whether the desktop's language is French: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// that is set and not empty starts with "fr".
bool desktopisfrench();
