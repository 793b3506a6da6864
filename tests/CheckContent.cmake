# Runs the content check on one folder and checks the exit status and the output: a regular
# expression, or the exact text of a file (<CONTENT> standing for the folder):
#   cmake -DPROGRAM=zuv-game -DCONTENT=dir -DSTATUS=0 (-DOUTPUT=regex | -DEXPECTED=file) -P CheckContent.cmake
execute_process(COMMAND "${PROGRAM}" --check-content "${CONTENT}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}")
endif()
if(DEFINED OUTPUT AND NOT output MATCHES "${OUTPUT}")
  message(FATAL_ERROR "the output does not match: ${OUTPUT}")
endif()
if(DEFINED EXPECTED)
  file(READ "${EXPECTED}" expected)
  string(REPLACE "<CONTENT>" "${CONTENT}" expected "${expected}")
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "the output is not the text of ${EXPECTED}:\n${expected}")
  endif()
endif()
