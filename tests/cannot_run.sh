#!/bin/sh
# Stands in for a test that cannot run on this machine: the test fails, and says why and what
# it needs. Only where the build was configured with -DKESTRELIX_ALLOW_SKIP=ON, and not under
# CI, is it skipped instead (status 77, which CTest lists under "did not run").
#   cannot_run.sh TEST WHY HOW
test=$1 why=$2 how=$3
case ${CI:-} in "" | false | 0) ci="" ;; *) ci=yes ;; esac
if [ "${KESTRELIX_ALLOW_SKIP:-OFF}" = ON ] && [ -z "$ci" ]; then
    echo "SKIPPED: $test, because $why. To run it: $how."
    exit 77
fi
echo "FAIL: $test cannot run, because $why. To run it: $how."
if [ -n "$ci" ]; then
    echo "Under CI every test must run."
else
    echo "A build configured with -DKESTRELIX_ALLOW_SKIP=ON skips it instead."
fi
exit 1
