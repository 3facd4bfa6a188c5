# Installs the desktop entry under prefixes that the menu must read as one path, and checks that it starts the
# landlord-play installed there.
string(RANDOM LENGTH 8 run)
set(root "${BUILD}/desktop-entry-test-${run}")
foreach(case "plain" "with space" "with $dollar")
  set(prefix "${root}/${case}")
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}" --component desktop-entry
                  RESULT_VARIABLE failed OUTPUT_QUIET)
  if(failed)
    message(FATAL_ERROR "cannot install the desktop entry under ${prefix}")
  endif()
  file(STRINGS "${prefix}/share/applications/landlord.desktop" exec REGEX "^Exec=")
  string(REPLACE "$" "\\\\$" quoted "${prefix}")
  if(NOT exec STREQUAL "Exec=\"${quoted}/bin/landlord-play\"")
    message(FATAL_ERROR "under ${prefix} the entry reads ${exec}")
  endif()
endforeach()
file(REMOVE_RECURSE "${root}")
