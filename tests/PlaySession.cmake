# Plays one session script on a fresh preferences store and checks the exit status and,
# when given, the output; on the shipped content unless CONTENT names another folder:
#   cmake -DPROGRAM=zuv-game -DSCRIPT=x.session -DDATA_DIR=dir -DSTATUS=0 [-DOUTPUT=regex] [-DCONTENT=dir]
#         -P PlaySession.cmake
file(REMOVE_RECURSE "${DATA_DIR}")
set(content)
if(DEFINED CONTENT)
  set(content --content "${CONTENT}")
endif()
execute_process(COMMAND "${PROGRAM}" --script "${SCRIPT}" --data-dir "${DATA_DIR}" --seed 1 ${content}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}")
endif()
if(DEFINED OUTPUT AND NOT output MATCHES "${OUTPUT}")
  message(FATAL_ERROR "the output does not match: ${OUTPUT}")
endif()
