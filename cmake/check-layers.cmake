# Fails when a file under src/ includes a system header that belongs to
# another layer: curses outside the platform's terminal, ALSA outside its
# speaker, SQLite outside the history store, and Linux's own headers
# outside the platform and the history store's files. The build runs it
# before compiling anything.
#   cmake -DROOT=<tree> -P cmake/check-layers.cmake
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
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) cross the layers; see docs/ARCHITECTURE.md")
endif()
