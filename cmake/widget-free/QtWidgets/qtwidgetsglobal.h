// SPDX-License-Identifier: GPL-3.0-or-later
// Found first by the libraries of rules and file formats, in place of Qt's
// own (see pikol_widget_free in cmake/Layers.cmake).
#error "A widget header in a library without widgets: the widgets belong in a windows library."
