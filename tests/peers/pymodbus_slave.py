#!/usr/bin/python3
"""An independent Modbus slave for end-to-end tests: pymodbus, from Debian's python3-pymodbus.

  pymodbus_slave.py tcp            serves Modbus TCP on 127.0.0.1, on a free port
  pymodbus_slave.py rtu SLAVE_ID   serves Modbus RTU on one end of a null-modem pair of
                                   pseudo-terminals, for a master on the other end

Once serving it prints one line, "tcp PORT" or "rtu DEVICE", and serves until terminated.
Holding register N holds 0x1000 + N, input register N 0x2000 + N; coil N is on for even N,
discrete input N for N divisible by 3.
"""

import asyncio
import os
import sys
import tty

from pymodbus.datastore import (ModbusSequentialDataBlock, ModbusServerContext,
                                ModbusSlaveContext)
from pymodbus.server.async_io import ModbusSerialServer, ModbusTcpServer
from pymodbus.transaction import ModbusRtuFramer

SIZE = 2000


def datastore(slave_id):
    slave = ModbusSlaveContext(
        co=ModbusSequentialDataBlock(0, [n % 2 == 0 for n in range(SIZE)]),
        di=ModbusSequentialDataBlock(0, [n % 3 == 0 for n in range(SIZE)]),
        hr=ModbusSequentialDataBlock(0, [0x1000 + n for n in range(SIZE)]),
        ir=ModbusSequentialDataBlock(0, [0x2000 + n for n in range(SIZE)]),
        zero_mode=True)
    if slave_id is None:
        return ModbusServerContext(slaves=slave, single=True)
    return ModbusServerContext(slaves={slave_id: slave}, single=False)


def raw_pty():
    controller, device = os.openpty()
    tty.setraw(device)
    return controller, device


def null_modem(loop):
    """Two pseudo-terminals whose controlling ends pass every byte to each other."""
    ends = [raw_pty(), raw_pty()]

    def relay(source, sink):
        try:
            os.write(sink, os.read(source, 4096))
        except OSError:
            pass  # a side that nobody holds open yet; its bytes have nowhere to go

    (first, _), (second, _) = ends
    loop.add_reader(first, relay, first, second)
    loop.add_reader(second, relay, second, first)
    return [os.ttyname(device) for _, device in ends], ends


async def serve(mode, slave_id):
    loop = asyncio.get_running_loop()
    if mode == "tcp":
        server = ModbusTcpServer(datastore(None), address=("127.0.0.1", 0))
        task = asyncio.create_task(server.serve_forever())
        await server.serving
        print("tcp", server.server.sockets[0].getsockname()[1], flush=True)
    else:
        (server_side, master_side), _ends = null_modem(loop)
        server = ModbusSerialServer(datastore(slave_id), framer=ModbusRtuFramer,
                                    port=server_side, baudrate=9600)
        await server.start()
        print("rtu", master_side, flush=True)
        task = asyncio.create_task(server.serve_forever())
    await task


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in ("tcp", "rtu"):
        sys.exit(__doc__)
    slave_id = int(sys.argv[2]) if sys.argv[1] == "rtu" else None
    asyncio.run(serve(sys.argv[1], slave_id))


if __name__ == "__main__":
    main()
