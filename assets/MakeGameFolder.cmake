# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Copies the shipped game files, with their subfolders, into DESTINATION.
# The stored choices (Obr.ini, sound.ini) are copied only where the folder
# has none yet.
set(choiceFiles Obr.ini sound.ini)
file(GLOB_RECURSE shipped RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(name IN LISTS shipped)
  if(name IN_LIST choiceFiles AND EXISTS ${DESTINATION}/${name})
    continue()
  endif()
  get_filename_component(folder ${DESTINATION}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${SOURCE}/${name} ${DESTINATION}/${name} ONLY_IF_DIFFERENT)
endforeach()
