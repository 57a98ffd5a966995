# Every file the build could need is named in a list: this catches a source,
# QML file, translation or asset that was added to the tree but not to its
# folder's list (it would silently not be built, or not be in the app).
#
# Included from the top-level CMakeLists.txt: writes what the targets list and
# adds the test. Run as a script (cmake -P) by that test: compares with the tree.

set(qv_checked_folders src tests tools bench fuzz)
set(qv_checked_pattern "\\.(cpp|h|qml|js|ts|png|svg|woff2)$")

if(NOT CMAKE_SCRIPT_MODE_FILE)
  function(qv_collect_listed dir out)
    set(found)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      foreach(f IN LISTS sources)
        if(f AND NOT f MATCHES "^\\$<")
          get_filename_component(f "${f}" ABSOLUTE BASE_DIR "${source_dir}")
          list(APPEND found "${f}")
        endif()
      endforeach()
    endforeach()
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
      qv_collect_listed("${sub}" sub_found)
      list(APPEND found ${sub_found})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
  endfunction()

  qv_collect_listed("${CMAKE_SOURCE_DIR}" qv_listed)
  list(REMOVE_DUPLICATES qv_listed)
  list(JOIN qv_listed "\n" qv_listed)
  file(WRITE "${CMAKE_BINARY_DIR}/listed-files.txt" "${qv_listed}\n")
  add_test(NAME build_lists COMMAND "${CMAKE_COMMAND}"
    -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DLISTED=${CMAKE_BINARY_DIR}/listed-files.txt
    -P "${CMAKE_CURRENT_LIST_FILE}")
  return()
endif()

cmake_minimum_required(VERSION 3.25)
file(STRINGS "${LISTED}" listed)
# The files of the checkout: tracked or new, but not ignored ones (the fonts
# that scripts/setup fetches are listed by hand, from tools/fonts/extract.sh).
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" ls-files --cached --others --exclude-standard -- ${qv_checked_folders}
    WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE files RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "git ls-files failed")
  endif()
  string(REPLACE "\n" ";" files "${files}")
else()
  set(files)
  foreach(folder IN LISTS qv_checked_folders)
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*")
    list(APPEND files ${found})
  endforeach()
endif()
set(missing)
foreach(rel IN LISTS files)
  if(rel MATCHES "${qv_checked_pattern}" AND NOT "${SOURCE_DIR}/${rel}" IN_LIST listed
     AND EXISTS "${SOURCE_DIR}/${rel}")
    list(APPEND missing "${rel}")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "Not in any build list (add each to the sources.cmake or CMakeLists.txt "
    "of its folder, then re-run cmake):\n  ${missing}")
endif()
message(STATUS "Every file is in a build list.")
