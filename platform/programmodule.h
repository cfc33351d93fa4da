// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where one of the program's modules is for a program in `programDir`: a
// program of the build tree takes the module built there, any other the one
// installed with it (`installedModuleFromProgram`, relative to the program).
QString moduleFileFor(const QString &programDir, const QString &buildTree, const QString &builtModule,
                      const QString &installedModuleFromProgram);

// The folder of the running program, whether or not an application object
// exists yet.
QString programFolder();

// A symbol of one of the program's modules, the module loaded the first
// time it is asked for and kept for the program's life (its threads may
// outlive whatever used it); nullptr when the module or the symbol is
// missing. Safe from any thread.
void *programModuleSymbol(const QString &moduleFile, const char *symbol);
