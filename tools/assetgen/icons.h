#pragma once

#include <QImage>

// Small white and light-blue cloud, 32×32 with transparency.
QImage drawCloud();

// The program icon, a tilted green die with a yellow star, size×size.
QImage drawProgramIcon(int size);
