# Plays one session script on a fresh preferences store and checks the exit status and,
# when given, the output:
#   cmake -DPROGRAM=zuv-game -DSCRIPT=x.session -DDATA_DIR=dir -DSTATUS=0 [-DOUTPUT=regex] -P PlaySession.cmake
file(REMOVE_RECURSE "${DATA_DIR}")
execute_process(COMMAND "${PROGRAM}" --script "${SCRIPT}" --data-dir "${DATA_DIR}" --seed 1
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}")
endif()
if(DEFINED OUTPUT AND NOT output MATCHES "${OUTPUT}")
  message(FATAL_ERROR "the output does not match: ${OUTPUT}")
endif()
