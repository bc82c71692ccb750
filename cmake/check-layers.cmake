# Fails when a file under src/ includes a system header that belongs to
# another layer: curses outside the platform's terminal, ALSA outside its
# speaker, SQLite outside the history store, and Linux's own headers
# outside the platform and the history store's files; or a header of the
# game's own that the layer table of docs/ARCHITECTURE.md keeps from its
# folder. The build runs it before compiling anything.
#   cmake -DROOT=<tree> -P cmake/check-layers.cmake
cmake_policy(SET CMP0057 NEW)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<tree> -P check-layers.cmake")
endif()

set(names curses ALSA SQLite Linux)
set(headers
  "^(n?curses|ncursesw/.+|term|termcap|panel|menu|form)\\.h$"
  "^alsa/"
  "^sqlite3\\.h$"
  "^(unistd|fcntl|poll|termios|pwd|grp|dlfcn|pthread|signal|dirent|link|sys/.+|linux/.+)\\.h$")
set(allowed
  "^src/platform/terminal"
  "^src/platform/speaker"
  "^src/history/historystore\\."
  "^src/(platform/|history/history(store|files)\\.)")

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/src/*.h" "${ROOT}/src/*.cpp")
set(faults 0)
foreach(source IN LISTS sources)
  file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*<[^>]+>")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*$" "\\1" header "${line}")
    foreach(name header_pattern allowed_pattern IN ZIP_LISTS names headers allowed)
      if(header MATCHES "${header_pattern}" AND NOT source MATCHES "${allowed_pattern}")
        message(SEND_ERROR "${source}: <${header}> is a ${name} header, outside its layer")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

# The game's own includes: a file under src/FOLDER/ includes headers of its
# own folder and of the folders that FOLDER's row of the layer table in
# docs/ARCHITECTURE.md names, a row such as
#   | `cards/` | `platform/` `screen/` `devices/` |
set(map "${ROOT}/docs/ARCHITECTURE.md")
if(NOT EXISTS "${map}")
  message(FATAL_ERROR "no layer table: ${map} is missing")
endif()
set(row_pattern "^\\| `([a-z]+)/` \\|(.*)\\|$")
file(STRINGS "${map}" rows REGEX "${row_pattern}")
set(folders "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "${row_pattern}" "\\1" folder "${row}")
  string(REGEX REPLACE "${row_pattern}" "\\2" cell "${row}")
  string(REGEX MATCHALL "`[a-z]+/`" named "${cell}")
  string(REGEX REPLACE "[`/]" "" named "${named}")
  list(APPEND folders "${folder}")
  set(allowed_${folder} "${folder}" ${named})
endforeach()
if(NOT folders)
  message(FATAL_ERROR "no layer table in ${map}")
endif()

foreach(source IN LISTS sources)
  if(NOT source MATCHES "^src/([a-z]+)/")
    continue()
  endif()
  set(folder "${CMAKE_MATCH_1}")
  if(NOT folder IN_LIST folders)
    message(SEND_ERROR "${source}: the folder ${folder}/ has no row in the layer table")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*$" "\\1" included "${line}")
    if(NOT included IN_LIST allowed_${folder})
      message(SEND_ERROR "${source}: includes ${included}/, which its layer may not")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) cross the layers; see docs/ARCHITECTURE.md")
endif()
