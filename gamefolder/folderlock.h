// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class GameFolder;

// What keeps the start-up sweep of one game from removing what another game
// in the same folder is writing under marked names (see stalesaves.h). Every
// writer holds a shared lock on the folder while its marked names exist; the
// sweep takes the folder only when no writer holds it. A folder whose file
// system keeps no locks is written and swept as if there were none.
class FolderWriting
{
public:
    // Waits while a sweep holds the folder: a sweep takes a moment.
    explicit FolderWriting(const GameFolder &folder);
    ~FolderWriting();
    FolderWriting(const FolderWriting &) = delete;
    FolderWriting &operator=(const FolderWriting &) = delete;

private:
    int m_fd = -1;
};

// The folder held for a sweep, when no writer holds it.
class FolderSweep
{
public:
    explicit FolderSweep(const GameFolder &folder);
    ~FolderSweep();
    FolderSweep(const FolderSweep &) = delete;
    FolderSweep &operator=(const FolderSweep &) = delete;

    // False while another game writes in the folder: its marked names are
    // its work under way, not leftovers.
    bool held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_held = false;
};
