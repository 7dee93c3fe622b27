# Writes the build number into SORTIE (a C++ source) at every build, touching
# the file only when the number changes: the commit count of the sources when
# they are a git checkout, else the days since 1 January 2000 (the build date),
# so an about box always names the build it comes from.
execute_process(COMMAND git -C "${SOURCES}" rev-list --count HEAD
                OUTPUT_VARIABLE numero RESULT_VARIABLE resultat
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT resultat EQUAL 0 OR NOT numero MATCHES "^[0-9]+$")
  string(TIMESTAMP secondes "%s" UTC)
  math(EXPR numero "${secondes} / 86400 - 10957")
endif()
# The number a version resource holds is 16 bits wide.
math(EXPR numero "${numero} % 65536")
file(WRITE "${SORTIE}.tmp"
  "// Generated at build time by cmake/NumeroBuild.cmake.\n"
  "#include <cstdint>\n"
  "uint32_t NumeroBuildGenere() { return ${numero}u; }\n")
file(COPY_FILE "${SORTIE}.tmp" "${SORTIE}" ONLY_IF_DIFFERENT)
file(REMOVE "${SORTIE}.tmp")
