#pragma once

#include <QImage>

// The dark-blue marbled backdrop of the main window, 640×450.
QImage drawBackground();
