// The program's resources (cintrelle.rc.in), shared by the resource script
// and the code.
#pragma once

#define CINTRELLE_ICON 1
#define CINTRELLE_PICTURE 101
#define CINTRELLE_ENGLISH_PICTURE 102  // its title in English
