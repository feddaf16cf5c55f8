/*
 * Checks setup_network by filling the LAN fields with leftovers of a running game and expecting
 * start values after the call, then by passing other arguments to see that those are stored.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lan/network_setup.h"

namespace vpet {
namespace {

TEST(NetworkSetup, GivesTheLanFieldsTheirStartValues) {
  LanFields lan;
  // A LAN game that was running.
  lan.Port = 1;
  // The values set here differ from the ones expected below, so a field that the call leaves alone
  // fails the test.
  lan.Server = 4;
  lan.Client = 5;
  lan.broadcast_server = 6;
  lan.lan_ip_input_async_id = 3;
  lan.number_of_players = 2;
  lan.boIsServer = lan.boIsClient = lan.boIsMaster = lan.boIsLANGame = 1;
  lan.direct_ip = "10.0.0.7";
  lan.serverlist = {"10.0.0.7"};
  lan.server_map.set("10.0.0.7time", 1);
  lan.sync_inst_list = {1, 2};
  lan.sync_slave_inst_server_id_list = {3};
  lan.broadcast_buffer.assign(3, 9);

  setup_network(lan, 2, 2405, 6);

  EXPECT_EQ(lan.max_players, 2);
  EXPECT_EQ(lan.game_networking_id, 2405);
  EXPECT_EQ(lan.game_networking_profile_version, 6);
  EXPECT_EQ(lan.Port, 6510);
  EXPECT_EQ(lan.ServerType, 0);
  EXPECT_EQ(lan.drop_out_time, 5);
  EXPECT_EQ(lan.slow_sync_steps, 30);
  EXPECT_EQ(lan.lag_time, 2);
  EXPECT_EQ(lan.connect_timeout, 4000);
  // The reset is to -1 and not 0 because 0 can be a real socket: the LAN tests take Server >= 0 as
  // a running host.
  for (double v : {lan.Server, lan.Client, lan.broadcast_server, lan.lan_ip_input_async_id}) EXPECT_EQ(v, -1);
  for (double v : {lan.number_of_players, lan.boIsServer, lan.boIsClient, lan.boIsMaster, lan.boIsLANGame})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(lan.direct_ip, "127.0.0.1");
  EXPECT_TRUE(lan.serverlist.empty());
  EXPECT_TRUE(lan.server_map.empty());
  EXPECT_TRUE(lan.sync_inst_list.empty());
  EXPECT_TRUE(lan.sync_slave_inst_server_id_list.empty());
  // The buffer held three nines, so its length and its contents must both be replaced.
  EXPECT_EQ(lan.broadcast_buffer, std::vector<std::uint8_t>(32, 0));
}

TEST(NetworkSetup, StoresItsThreeArguments) {
  LanFields lan;
  setup_network(lan, 4, 77, 9);
  EXPECT_EQ(lan.max_players, 4);
  EXPECT_EQ(lan.game_networking_id, 77);
  EXPECT_EQ(lan.game_networking_profile_version, 9);
}

}  // namespace
}  // namespace vpet
